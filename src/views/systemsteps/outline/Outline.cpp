/*
 * Keeps the rows, their places and the hosts of those in view in step with one another. A click
 * goes by row id through m_layout to m_clicks, and the signals of m_clicks and m_moves come back
 * here to lay out, scroll or record the selected step. Whatever opens or closes rows must be
 * followed by place(), because m_layout points at the rows and would otherwise lead to stale or
 * destroyed ones.
 */
#include "views/systemsteps/outline/Outline.h"

#include "core/Assign.h"
#include "core/EventBus.h"
#include "model/StructureChangeEvent.h"
#include "model/TamoModel.h"
#include "playback/PlaybackPM.h"
#include "views/systemsteps/outline/OutlinePictures.h"

#include <map>

namespace tamo {

namespace {

using Motion = OutlineRow::Motion;

constexpr int ROW_HEIGHT = OutlineLayout::HEIGHT;

} // namespace

Outline::Outline(EventBus& bus, Scheduler& scheduler, const PlaybackPM& playback, ClickGate& clickGate,
                 const EmbeddedImages& images)
    : m_playback(playback)
    , m_images(images)
    , m_rows(playback.tamoModel())
    , m_moves(scheduler, m_rows)
    , m_clicks(scheduler, clickGate, m_rows, m_moves)
    , m_rowsInView(scheduler)
    , m_guideChange(bus.subscribe(StructureChangeEvent::STRUCTURE_PARSED, this, &Outline::forgetGuide))
{
    connect(&m_moves, &OutlineMoves::opened, this, &Outline::showChildrenOf);
    connect(&m_moves, &OutlineMoves::moved, this, &Outline::updateRowsInView);
    connect(&m_clicks, &OutlineClicks::reached, this, &Outline::autoScrollTo);
    connect(&m_clicks, &OutlineClicks::stepSelected, this,
            [this](int stepId) { setSelectedStep(m_playback.tamoModel().getElementById<StepVO>(stepId)); });
    // A short top level is centred in the view, so a new height moves rows, while scrolling only
    // changes which of them need hosts.
    connect(&m_viewport, &OutlineViewport::heightChanged, this, &Outline::place);
    connect(&m_viewport, &OutlineViewport::scrolled, this, &Outline::updateRowsInView);
}

void Outline::show(StepVO* origin)
{
    remove();
    m_originalSelectedStep = origin;
    setSelectedStep(origin);
    m_rows.buildOrRefresh();
    // Set before place(), which gives no row a host while this is false.
    m_isShown = true;
    place();
}

void Outline::remove()
{
    m_isShown = false;
    m_rows.cleanUp(m_rows.topLevel());
    place();
}

void Outline::setSelectedStep(StepVO* step)
{
    if (assign(m_selectedStep, step))
        emit selectedStepChanged();
}

void Outline::forgetGuide()
{
    // place() follows at once, since m_layout still points at the rows that go here.
    m_rows.clear();
    place();
    m_originalSelectedStep = nullptr;
    setSelectedStep(nullptr);
}

void Outline::click(int rowId)
{
    if (const PlacedRow* placed = m_layout.find(rowId)) {
        // The click may destroy this row, so placed is not used after it.
        m_clicks.click(*placed->row);
        place();
    }
}

void Outline::place()
{
    m_layout.place(m_rows.topLevel(), m_viewport.height());
    m_viewport.setContentSize(m_layout.contentSize());
    updateRowsInView();
}

// The row must have children, and place() comes first because m_layout does not know them until
// then. Scrolls only upward, leaving one row's height above the first child: with that child at 60
// and the view at 50, it scrolls to 30.
void Outline::showChildrenOf(const OutlineRow& row)
{
    place();
    const int top = m_layout.find(row.children.front()->id())->bounds.y() - ROW_HEIGHT;
    if (top < m_viewport.scrollPosition())
        m_viewport.scrollTo(top);
}

void Outline::autoScrollTo(const OutlineRow& row)
{
    place();
    const int top = m_layout.find(row.id())->bounds.y();
    // Acts only on a row that starts at or below the lower edge, and brings its bottom to the
    // middle of the view. With a view 600 high at 0 and the row at 900, it scrolls to 630.
    if (top >= m_viewport.scrollPosition() + m_viewport.height())
        m_viewport.scrollTo(top + ROW_HEIGHT - m_viewport.height() / 2.0);
}

void Outline::updateRowsInView()
{
    const qreal top = m_viewport.scrollPosition();
    const qreal bottom = top + m_viewport.height();
    std::map<int, const PlacedRow*> wanted;
    for (const PlacedRow& placed : m_layout.rows()) {
        const bool isInView = m_isShown && placed.bounds.y() + ROW_HEIGHT > top && placed.bounds.y() < bottom;
        if (isInView && placed.row->motion != Motion::Waiting)
            wanted.emplace(placed.row->id(), &placed);
    }

    // Runs backwards so that a removal shifts no index still to come. A row that keeps its host is
    // taken out of wanted, which leaves just the rows that need a new one.
    for (int index = m_rowsInView.size() - 1; index >= 0; --index) {
        OutlineImageButton& host = m_rowsInView.at(index);
        if (const auto kept = wanted.extract(host.rowId()))
            host.setLook(lookOf(*kept.mapped()));
        else
            m_rowsInView.remove(index, 1);
    }
    for (const auto& [rowId, placed] : wanted)
        addHost(*placed);
}

void Outline::addHost(const PlacedRow& placed)
{
    const int rowId = placed.row->id();
    const auto& host = m_rowsInView.append(std::make_unique<OutlineImageButton>(rowId, lookOf(placed)));
    // Captures the id and not placed, which the next place() makes invalid.
    connect(&host, &OutlineImageButton::clicked, this, [this, rowId] { click(rowId); });
}

RowLook Outline::lookOf(const PlacedRow& placed) const
{
    const OutlineRow& row = *placed.row;
    const OutlinePictures pictures(m_playback.tamoModel(), m_rows, m_playback.lastNonSystemStep());
    const auto image = [this](std::optional<EmbeddedImages::Key> key) {
        return key ? m_images.image(*key) : QUrl();
    };

    QList<QUrl> markers;
    for (const EmbeddedImages::Key key : OutlinePictures::markersOf(row))
        markers.append(image(key));
    return {.label = row.outlineStep().label(),
            .background = image(pictures.backgroundOf(row)),
            .markers = markers,
            .markersX = OutlinePictures::markersX(row),
            .statusIcon = image(pictures.statusIconOf(row)),
            .tagIcon = image(pictures.tagIconOf(row)),
            .isTarget = row.kind() == OutlineRow::Kind::Target,
            .glows = row.glows,
            .bounds = placed.bounds,
            .depth = placed.depth,
            .slideStart = row.motion == Motion::AtRest ? QPoint() : placed.slideStart,
            .fadesIn = row.motion == Motion::FadingIn};
}

} // namespace tamo

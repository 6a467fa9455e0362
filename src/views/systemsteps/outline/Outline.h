#pragma once

#include "core/Subscription.h"
#include "views/controls/HostList.h"
#include "views/systemsteps/outline/OutlineClicks.h"
#include "views/systemsteps/outline/OutlineImageButton.h"
#include "views/systemsteps/outline/OutlineLayout.h"
#include "views/systemsteps/outline/OutlineMoves.h"
#include "views/systemsteps/outline/OutlineRows.h"
#include "views/systemsteps/outline/OutlineViewport.h"

#include <QObject>
#include <QQmlEngine>

namespace tamo {

class ClickGate;
class EmbeddedImages;
class EventBus;
class PlaybackPM;
class StepVO;

/// The whole guide as a tree of rows, in which the user picks a step. It changes neither the guide nor the
/// playback: the choices that lead to the picked step are the content zones among that step's ancestors.
/// Its skin, OutlineSkin, takes whatever room it is given.
class Outline : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The system step screen holds it")
    Q_PROPERTY(tamo::HostListModel* rowsInView READ rowsInViewModel CONSTANT)
    Q_PROPERTY(tamo::OutlineViewport* viewport READ viewport CONSTANT)

public:
    /// Cheap: the rows are made at the first showing of each guide.
    Outline(EventBus& bus, Scheduler& scheduler, const PlaybackPM& playback, ClickGate& clickGate,
            const EmbeddedImages& images);

    /// Begins a showing, with every row closed and the origin, which may be null, as the selected step.
    void show(StepVO* origin);
    /// Ends the showing. The rows and the scroll position are kept for the next.
    void remove();

    /// The step from which the outline was opened.
    StepVO* originalSelectedStep() const { return m_originalSelectedStep; }
    /// The step last picked. Both are null once another guide has been read.
    StepVO* selectedStep() const { return m_selectedStep; }

    /// Only these rows have hosts, in no particular order.
    const HostList<OutlineImageButton>& rowsInView() const { return m_rowsInView; }
    OutlineViewport* viewport() { return &m_viewport; }

signals:
    void selectedStepChanged();

private:
    HostListModel* rowsInViewModel() { return &m_rowsInView; }
    void setSelectedStep(StepVO* step);
    void forgetGuide();
    void click(int rowId);

    void place();
    void showChildrenOf(const OutlineRow& row);
    void autoScrollTo(const OutlineRow& row);

    void updateRowsInView();
    void addHost(const PlacedRow& placed);
    RowLook lookOf(const PlacedRow& placed) const;

    const PlaybackPM& m_playback;
    const EmbeddedImages& m_images;
    StepVO* m_originalSelectedStep = nullptr;
    StepVO* m_selectedStep = nullptr;
    bool m_isShown = false;

    OutlineRows m_rows;
    OutlineMoves m_moves;
    OutlineClicks m_clicks;
    OutlineLayout m_layout;
    OutlineViewport m_viewport;
    HostList<OutlineImageButton> m_rowsInView;
    Subscription m_guideChange;
};

} // namespace tamo

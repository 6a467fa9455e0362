#pragma once

#include <QObject>
#include <QUrl>

namespace tamo {

/// The catalogue of the pictures that several views share. A picture's handle is its address: no two entries
/// have the same, and the empty one stands for no picture.
class EmbeddedImages : public QObject {
    Q_OBJECT

public:
    enum Key {
        // The check mark of what has been visited, and the parts of a vertical scroll bar.
        verification,
        vScrollBarThumb,
        vScrollBarTrack,

        // The go responses. A "choop chick" is the tab that joins a response to the wheel.
        goRectangleOver,
        goRectangleDown,
        goGroupRectangleUp,
        goGroupRectangleOver,
        goGroupIconUp,
        goGroupIconDown,
        goChoopChickTopUp,
        goChoopChickTopOver,
        goChoopChickTopDown,
        goChoopChickTopDisabled,
        goChoopChickMidUp,
        goChoopChickMidOver,
        goChoopChickMidDown,
        goChoopChickMidDisabled,
        goChoopChickBottomUp,
        goChoopChickBottomOver,
        goChoopChickBottomDown,
        goChoopChickBottomDisabled,

        // The more responses, which are never disabled.
        moreRectangleOver,
        moreRectangleDown,
        moreGroupRectangleUp,
        moreGroupRectangleOver,
        moreGroupIconUp,
        moreGroupIconDown,
        moreChoopChickTopUp,
        moreChoopChickTopOver,
        moreChoopChickTopDown,
        moreChoopChickMidUp,
        moreChoopChickMidOver,
        moreChoopChickMidDown,
        moreChoopChickBottomUp,
        moreChoopChickBottomOver,
        moreChoopChickBottomDown,

        // The responses of the system step screen.
        systemStepBackgroundOver,
        systemStepBackgroundSelected,
        systemStepChoopChickMidUp,
        systemStepChoopChickMidOver,
        systemStepChoopChickMidDown,
        systemStepChoopChickMidDisabled,
        systemStepChoopChickBottomUp,
        systemStepChoopChickBottomOver,
        systemStepChoopChickBottomDown,
        systemStepChoopChickBottomDisabled,

        // The outline: the mark of the current step, and the markers for the layers above a row.
        outlineStepIconHere,
        outlineStepMarkerHome,
        outlineStepMarkerResponseGroupGo,
        outlineStepMarkerResponseGroupMore,
        outlineStepMarkerPathA,
        outlineStepMarkerPathB,
        outlineStepMarkerPathC,
        outlineStepMarkerPathMoreA,
        outlineStepMarkerPathMoreB,
        outlineStepMarkerPathMoreC,

        // The backgrounds of outline rows.
        outlineStepRectangleResponseGo,
        outlineStepRectangleResponseGroupGo,
        outlineStepRectangleResponseMore,
        outlineStepRectangleResponseGroupMore,
        outlineStepRectangleStep,
        outlineStepRectanglePathA,
        outlineStepRectanglePathB,
        outlineStepRectanglePathC,
        outlineStepRectanglePathHidden,
        outlineStepRectanglePathMoreA,
        outlineStepRectanglePathMoreB,
        outlineStepRectanglePathMoreC,
        outlineStepRectangleStepMoreA,
        outlineStepRectangleStepMoreB,
        outlineStepRectangleStepMoreC,

        // The backgrounds of outline rows that point to another row.
        outlineStepRectangleTargetHome,
        outlineStepRectangleTargetStep,
        outlineStepRectangleTargetPathA,
        outlineStepRectangleTargetPathB,
        outlineStepRectangleTargetPathC,
        outlineStepRectangleTargetMorePathA,
        outlineStepRectangleTargetMorePathB,
        outlineStepRectangleTargetMorePathC,
        outlineStepRectangleTargetMoreStepA,
        outlineStepRectangleTargetMoreStepB,
        outlineStepRectangleTargetMoreStepC,

        // The marks of a response's role, each drawn once for English and once for Hebrew. They come last.
        goReturn,
        goRestart,
        goEnd,
        goStart,
        goContinue,
    };
    Q_ENUM(Key)

    /// The language of a role mark is chosen at each reading.
    QUrl image(Key key) const;
    /// For a key that is composed at run time. A text that names no entry gives the empty handle.
    QUrl image(const QString& key) const;

    bool hebrewMode() const { return m_hebrewMode; }
    void setHebrewMode(bool hebrewMode);

signals:
    void hebrewModeChanged();

private:
    bool m_hebrewMode = false;
};

} // namespace tamo

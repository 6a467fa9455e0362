#pragma once

#include "model/IMediaElement.h"

#include <QObject>

namespace tamo {

/// Something that follows the step clock on its own and shows during the period of its element.
/// Its owner sets the time and the play flag, for the first time once the object is completely built.
class PreviewObject : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool visible READ isVisible NOTIFY visibleChanged)

public:
    int startTime() const { return m_element.startTime(); }
    int endTime() const { return m_element.endTime(); }

    int currentTime() const { return m_currentTime; }
    /// Runs showElement(), changeCurrentTime() and, after a jump, changeSeek(), also for an unchanged time.
    void setCurrentTime(int time);

    bool isPlay() const { return m_isPlay; }
    /// Runs changePlay(), also for an unchanged flag.
    void setPlay(bool isPlay);

    /// The current time lies in the element's period.
    bool visibleElement() const { return m_element.isActiveAt(m_currentTime); }
    bool isVisible() const { return m_isVisible; }

signals:
    void visibleChanged();

protected:
    explicit PreviewObject(const IMediaElement& element);

    /// False while the guide gives it a size, position or zoom that makes no sense, which hides it.
    virtual bool canBeDrawn() const { return true; }

    // An override calls that of its base first.
    virtual void showElement();
    virtual void changeCurrentTime() {}
    virtual void changeSeek() {}
    virtual void changePlay() {}

private:
    IMediaElement m_element;
    int m_currentTime = -1;
    bool m_isPlay = false;
    bool m_isVisible = false;
};

} // namespace tamo

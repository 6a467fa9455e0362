#pragma once

#include "views/controls/HostList.h"
#include "views/dialogs/CommonPopup.h"
#include "views/dialogs/PopupParent.h"

#include <QPointer>

#include <memory>

namespace tamo {

enum class Modality { Modal, Modeless };

/// A dialog in the pop-up layer, and how it stands there.
class PlacedPopup : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The controller makes it")
    Q_PROPERTY(tamo::CommonPopup* popup READ popup CONSTANT)
    Q_PROPERTY(bool modal READ isModal CONSTANT)
    Q_PROPERTY(tamo::PopupParent* popupParent READ popupParent NOTIFY popupParentChanged)

public:
    PlacedPopup(std::unique_ptr<CommonPopup> popup, Modality modality, PopupParent* parent);

    CommonPopup* popup() const { return m_popup.get(); }
    bool isModal() const { return m_modality == Modality::Modal; }
    /// Null stands for the window.
    PopupParent* popupParent() const { return m_parent; }

signals:
    void popupParentChanged();

private:
    std::unique_ptr<CommonPopup> m_popup;
    Modality m_modality;
    QPointer<PopupParent> m_parent;
};

/// The host of the pop-up layer: it owns the open dialogs, the latest on top, until they close.
class PopupsController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Beans makes it")
    Q_PROPERTY(tamo::HostListModel* popups READ popups CONSTANT)

public:
    explicit PopupsController(Scheduler& scheduler);

    HostList<PlacedPopup>* popups() { return &m_popups; }

    /// Shows the dialog centred over the parent, or over the window. A modal one blocks all input beneath it.
    void addPopup(std::unique_ptr<CommonPopup> popup, Modality modality = Modality::Modal,
                  PopupParent* parent = nullptr);
    void showAlert(const QString& title, const QString& message);

signals:
    /// A dialog is about to appear, so playback has to pause.
    void opening();

private:
    HostList<PlacedPopup> m_popups;
};

} // namespace tamo

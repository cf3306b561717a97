#pragma once
// The file browser window: a child window of the frame holding nothing but
// an embedded browser, which starts on the file-system root and shows
// folders and pages. The frame's browser tool bar acts on it while it is the
// active child window; the frame's project commands ignore it.

#include "app/ProjectWindow.h"

class TWebshow : public MdiChildWindow {
    Q_OBJECT
public:
    // Builds the window and runs its creation: the frame's commands as for a
    // created child window (Preview keeps its state), then the browser goes
    // to the root folder.
    explicit TWebshow(QWidget* parent = nullptr);

    int Tag() const override { return 1; }
    Browser* browser() const override { return CWebbrow; }

    void FormCreate();
    // The window becomes the active child: the frame shows its browser tool bar.
    void FormActivate() override;
    // A navigation completed (also one the user started in the page): the
    // frame's address box and status line show the location.
    void CWebbrowNavigateComplete2(const QString& url);

    Browser* CWebbrow = nullptr;

protected:
    // A browser window never refuses to close.
    void closeEvent(QCloseEvent* event) override;
};

#include "platform/ui/ReportSplit.h"

#include <QEvent>
#include <QSplitter>

#include <algorithm>

namespace {

constexpr int kDesignHeight = 746;
constexpr int kDesignTopHeight = 560;
constexpr int kDesignReportHeight = 150;

// The upper area's height in a window `windowHeight` high whose splitter has
// `space` pixels for its two parts: 560 while the report still keeps its
// laid-out share of the window, less in a lower window.
int TopAreaHeight(int windowHeight, int space) {
    const int reportShare = windowHeight * kDesignReportHeight / kDesignHeight;
    return std::clamp(space - reportShare, 0, kDesignTopHeight);
}

class ReportShare : public QObject {
public:
    ReportShare(QSplitter* split, QWidget* window) : QObject(split), split_(split), window_(window) {
        split->setStretchFactor(0, 0);
        split->setStretchFactor(1, 1);
        split->setSizes({kDesignTopHeight, 160});
        split->installEventFilter(this);
        connect(split, &QSplitter::splitterMoved, this, [this] { userTop_ = split_->sizes().value(0); });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != split_ || event->type() != QEvent::Resize) return false;
        const int space = std::max(0, split_->height() - split_->handleWidth());
        const int top = userTop_ >= 0 ? std::min(userTop_, space) : TopAreaHeight(window_->height(), space);
        split_->setSizes({top, space - top});
        return false;
    }

private:
    QSplitter* split_;
    QWidget* window_;  // holds the splitter, so outlives this
    int userTop_ = -1;  // the upper area's height where the user placed the splitter
};

}  // namespace

void KeepReportShare(QSplitter* split, QWidget* window) { new ReportShare(split, window); }

// The volume dialog as a user works it from a lane group's volume button:
// counts by vehicle class and turn in vehicles or percentages, the total,
// the peak-hour factor, U-turns, the collateral shares, OK, the close box
// and Esc; each window's own volumes.
#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include "analysis/ui/PhasePlanEditor.h"
#include "app/Frame.h"
#include "platform/ui/InputLimit.h"
#include "platform/ui/CanvasImage.h"
#include "platform/ui/UpDown.h"
#include "project/ProjectFile.h"
#include "lane_window_support.h"

namespace {

// WithVolumeDialog hands each callback a plain QDialog; the static_cast assumes that dialog is
// always the TVolForm, so it is only meant to be called inside those callbacks.
TVolForm& Dialog(QDialog& d) { return static_cast<TVolForm&>(d); }

// Types a value into a field of the shown dialog and leaves it by Tab.
void Fill(QLineEdit* field, const QString& text) {
    // The click puts the focus in the field and Ctrl+A selects its whole text, so what is typed
    // next replaces the old value rather than joining it.
    QTest::mouseClick(field, Qt::LeftButton);
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    // An empty text can't be typed, so Delete clears the selection instead; the dialog then sees
    // an empty field when it is left.
    if (text.isEmpty()) QTest::keyClick(field, Qt::Key_Delete);
    else QTest::keyClicks(field, text);
    // Tab takes the focus out of the field, and leaving it is what makes the dialog check and take
    // the value. Without it, a value would be typed but never checked.
    QTest::keyClick(field, Qt::Key_Tab);
}

// A real mouse click on OK, so the dialog runs the same path as a user would, including checks
// that can keep it open.
void ClickOk(QDialog& d) { QTest::mouseClick(Dialog(d).btn_OK, Qt::LeftButton); }

// The row starts value-initialised to all zeros, and the given values fill it from the first entry
// on. For example, Row({0, 300}) sets only the second entry; every later entry stays 0.
VolumeRow Row(std::initializer_list<int> values) {
    VolumeRow row{};
    std::copy(values.begin(), values.end(), row.begin());
    return row;
}

}  // namespace

// No state of its own: it reuses the lane-window fixture's New, SetLanes, WithVolumeDialog, and
// the recorder and help fakes that log message boxes, beeps and help calls.
class VolumeDialogTest : public LaneWindowTest {};

TEST_F(VolumeDialogTest, OkStoresTheLaneGroupsRow) {
    TChiForm1* w = New();
    const int g = LaneGroupIndex(0, 2);  // through lanes: the through column only
    SetLanes(w, g, 2);
    // Cleared here so that the later check that the project is marked proves OK marked it, not
    // SetLanes.
    w->ProjectModified = false;
    bool checked = false;
    WithVolumeDialog(w, g, [&](QDialog& d) {
        TVolForm& v = Dialog(d);
        EXPECT_EQ(v.project(), &w->Project);
        EXPECT_TRUE(v.btn_veh->isChecked());
        // The nine cells are three per vehicle class, with turn k % 3. For through lanes only the
        // through column, k % 3 == TurnThrough, is enabled.
        for (int k = 0; k < 9; ++k) EXPECT_EQ(v.VolumeCells[k]->isEnabled(), k % 3 == TurnThrough) << k;
        Fill(v.VolumeCells[VolMotoThrough], QStringLiteral("300"));
        Fill(v.VolumeCells[VolCarThrough], QStringLiteral("500"));
        Fill(v.VolumeCells[VolHeavyThrough], QStringLiteral("50"));
        // The total label sums the cells as they are left: 300 + 500 + 50 = 850.
        EXPECT_EQ(v.lab_Tvol->text(), QStringLiteral("850"));
        // The up-down changes the heavy cell by one and the total follows at once (50 → 51, total
        // 851). The down click restores 50, so the stored total is 850 again.
        QTest::mouseClick(v.VolumeUpDowns[VolHeavyThrough]->upButton(), Qt::LeftButton);
        EXPECT_EQ(v.lab_Tvol->text(), QStringLiteral("851"));
        QTest::mouseClick(v.VolumeUpDowns[VolHeavyThrough]->downButton(), Qt::LeftButton);
        checked = true;
        ClickOk(d);
    });
    ASSERT_TRUE(checked);
    // The motorcycle, car and heavy through counts sit at entries 1, 4 and 7, and the total 850 at
    // entry 10. The factor was not touched and stays at 100, the percent form of 1.00.
    EXPECT_EQ(w->Project.VolumeTable[g], Row({0, 300, 0, 0, 500, 0, 0, 50, 0, 0, 850, 0, 0, 0}));
    EXPECT_EQ(w->Project.PhfTable[g], 100);
    // VolForm is the one shared dialog; once closed it must not still point at this window's
    // project.
    EXPECT_EQ(VolForm->project(), nullptr);  // no hold of the project once closed
    EXPECT_TRUE(w->VolumeDirty);
    EXPECT_TRUE(w->ProjectModified);
    EXPECT_TRUE(recorder->boxes.isEmpty());
}

// Vehicle counts take four characters. Switching to percentages warns that a total is needed and
// resets each cell to 0, with a three-character limit and a percent tooltip. It also swaps the
// shown total label for the total field and its note.
TEST_F(VolumeDialogTest, VehiclesAndPercentagesEachKeepTheirOwnRules) {
    TChiForm1* w = New();
    const int g = LaneGroupIndex(0, 3);  // fast lanes, through and right
    SetLanes(w, g, 1);
    WithVolumeDialog(w, g, [&](QDialog& d) {
        TVolForm& v = Dialog(d);
        Fill(v.VolumeCells[VolCarThrough], QStringLiteral("200"));
        // Four characters is what caps a vehicle count at 9999, as seen later when 99999 is cut.
        EXPECT_EQ(InputLimit(v.VolumeCells[VolCarThrough]), 4);
        QTest::mouseClick(v.btn_percent, Qt::LeftButton);
        ASSERT_EQ(recorder->boxes.size(), 1);
        EXPECT_EQ(recorder->boxes[0].text, QStringLiteral("註：需輸入總車輛數!"));
        EXPECT_EQ(recorder->boxes[0].buttons, MessageButtons::Ok);
        EXPECT_EQ(recorder->boxes[0].icon, MessageIcon::None);
        EXPECT_EQ(recorder->boxes[0].caption, Frame::FrameCaption());
        for (QLineEdit* cell : v.VolumeCells) {
            EXPECT_EQ(cell->text(), QStringLiteral("0"));
            EXPECT_EQ(InputLimit(cell), 3);
            EXPECT_EQ(cell->toolTip(), QStringLiteral("車輛百分比範圍：0~100 (%)"));
        }
        EXPECT_EQ(v.VolumeUpDowns[4]->maximum(), 100);
        EXPECT_TRUE(v.lab_Tvol->isHidden());
        EXPECT_FALSE(v.edt_pveh->isHidden());
        EXPECT_FALSE(v.lab_tt2->isHidden());
        recorder->boxes.clear();

        // Percentages go up to 100; an empty cell or a letter is a beep and 0.
        struct Case {
            const char* typed;
            const char* shown;
            const char16_t* box;
        };
        // "101" is over the range: a box, then the cell falls back to 0. An empty cell or "6a"
        // gets no box, only a beep, and also becomes 0. "100" and "60" are taken as typed.
        const Case cells[] = {{"101", "0", u"超過數值範圍！"}, {"", "0", nullptr}, {"6a", "0", nullptr},
                              {"100", "100", nullptr}, {"60", "60", nullptr}};
        for (const Case& c : cells) {
            recorder->boxes.clear();
            recorder->beeps.clear();
            Fill(v.VolumeCells[VolCarThrough], QString::fromUtf8(c.typed));
            EXPECT_EQ(v.VolumeCells[VolCarThrough]->text(), QString::fromUtf8(c.shown)) << c.typed;
            EXPECT_EQ(recorder->boxes.size(), c.box ? 1 : 0) << c.typed;
            if (c.box) EXPECT_EQ(recorder->boxes[0].text, QString::fromUtf16(c.box));
            // A beep is expected exactly when the shown text differs from the typed one, so "101"
            // both beeps and shows its box.
            EXPECT_EQ(recorder->beeps.size(), QString::fromUtf8(c.typed) == c.shown ? 0 : 1) << c.typed;
        }
        Fill(v.VolumeCells[VolCarRight], QStringLiteral("40"));
        // The total is typed; it is checked on Enter only.
        recorder->boxes.clear();
        // Tab alone takes 12000 unchecked. Only the Return below checks the total against 0 ~
        // 9999, shows its box and resets the field to 0.
        Fill(v.edt_pveh, QStringLiteral("12000"));
        EXPECT_EQ(v.edt_pveh->text(), QStringLiteral("12000"));
        v.edt_pveh->setFocus();
        QTest::keyClick(v.edt_pveh, Qt::Key_Return);
        ASSERT_EQ(recorder->boxes.size(), 1);
        EXPECT_EQ(recorder->boxes[0].text, QStringLiteral("車輛數範圍:0 ～ 9999"));
        EXPECT_EQ(v.edt_pveh->text(), QStringLiteral("0"));
        Fill(v.edt_pveh, QStringLiteral("1200"));
        ClickOk(d);
    });
    // Car through 60 and car right 40 fill entries 4 and 5. Entry 9 holds 1 after an OK in
    // percentages, and entry 10 holds the typed total 1200.
    EXPECT_EQ(w->Project.VolumeTable[g], Row({0, 0, 0, 0, 60, 40, 0, 0, 0, 1, 1200, 0, 0, 0}));

    // Opened again it shows the percentages; the vehicles button clears them.
    WithVolumeDialog(w, g, [&](QDialog& d) {
        TVolForm& v = Dialog(d);
        // The percent mode and the total come back from the stored row: entry 9 set and 1200 at
        // entry 10.
        EXPECT_TRUE(v.btn_percent->isChecked());
        EXPECT_EQ(v.edt_pveh->text(), QStringLiteral("1200"));
        EXPECT_EQ(v.VolumeCells[VolCarThrough]->text(), QStringLiteral("60"));
        // Switching back to vehicles drops the percentages: every cell and the total label go to
        // 0.
        QTest::mouseClick(v.btn_veh, Qt::LeftButton);
        for (QLineEdit* cell : v.VolumeCells) EXPECT_EQ(cell->text(), QStringLiteral("0"));
        EXPECT_EQ(v.lab_Tvol->text(), QStringLiteral("0"));
        EXPECT_FALSE(v.lab_Tvol->isHidden());
        EXPECT_TRUE(v.lab_tt2->isHidden());
        // The four-character limit drops the fifth digit: 99999 is shown as 9999.
        Fill(v.VolumeCells[VolCarThrough], QStringLiteral("99999"));  // four digits at most
        EXPECT_EQ(v.VolumeCells[VolCarThrough]->text(), QStringLiteral("9999"));
        // The row is checked below against the one stored by the earlier OK.
        d.close();  // the close box stores nothing
    });
    EXPECT_EQ(w->Project.VolumeTable[g], Row({0, 0, 0, 0, 60, 40, 0, 0, 0, 1, 1200, 0, 0, 0}));
}

// Approach 0 keeps its separation. Ticking chk_sep[1] turns it off for westbound, so CurSeparated
// is true only for approach 0.
TEST_F(VolumeDialogTest, TheCellsOfTheMovementsThatTheLanePositionServes) {
    TChiForm1* w = New();
    LaneGroupTable* t = w->LaneTable;
    ShowApproach(w, 1);
    // Tick enables the box first, as the rules that offer it would.
    Tick(t->chk_sep[1]);  // westbound without separation
    struct Case {
        int approach;
        int position;
        const char* turns;  // L, T, R served
        bool collateral;    // the collateral button shows
    };
    // The lane positions differ by approach: approach 0 has seven, approach 1 six, and its
    // position 3 serves all three turns. The collateral button shows only for the
    // through-and-right groups at (0, 5) and (1, 4).
    const Case cases[] = {
        {0, 0, "L", false},  {0, 1, "LT", false},  {0, 2, "T", false}, {0, 3, "TR", false},
        {0, 4, "T", false},  {0, 5, "TR", true},   {0, 6, "R", false}, {1, 0, "L", false},
        {1, 1, "LT", false}, {1, 2, "T", false},   {1, 3, "LTR", false}, {1, 4, "TR", true},
        {1, 5, "R", false},
    };
    for (const Case& c : cases) {
        const int g = LaneGroupIndex(c.approach, c.position);
        SetLanes(w, g, 1);
        WithVolumeDialog(w, g, [&](QDialog& d) {
            TVolForm& v = Dialog(d);
            EXPECT_EQ(v.CurSeparated, c.approach == 0);
            const QString turns = QString::fromLatin1(c.turns);
            for (int k = 0; k < 9; ++k) {
                // The column k % 3 maps onto "LTR", so a cell is enabled when its turn letter is
                // in the served string. For example, k = 5 is 'R'.
                const bool served = turns.contains(QLatin1Char("LTR"[k % 3]));
                EXPECT_EQ(v.VolumeCells[k]->isEnabled(), served) << g << " cell " << k;
                EXPECT_EQ(v.VolumeUpDowns[k]->isEnabled(), served) << g << " cell " << k;
            }
            EXPECT_EQ(v.btn_colater->isVisible(), c.collateral) << g;
            // The U-turn box shows only for position 0, the leftmost group.
            EXPECT_EQ(v.chk_return->isVisible(), c.position == 0) << g;
            // None of these groups has stored collateral shares, so each opens at the plain
            // height.
            EXPECT_EQ(v.height(), TVolForm::kPlainHeight);
            d.close();
        });
    }
}

TEST_F(VolumeDialogTest, ThePeakHourFactor) {
    TChiForm1* w = New();
    const int g = LaneGroupIndex(2, 0);
    SetLanes(w, g, 1);
    // The factor is stored as a whole percent: 80 opens as "0.8" with the up-down at 80.
    w->Project.PhfTable[g] = 80;
    WithVolumeDialog(w, g, [&](QDialog& d) {
        TVolForm& v = Dialog(d);
        EXPECT_EQ(v.edt_PHF->text(), QStringLiteral("0.8"));
        EXPECT_EQ(v.UD_PHF->position(), 80);
        struct Case {
            const char* typed;
            const char* shown;
            const char16_t* box;
            int position;
            int stored;  // in the window's table at once
        };
        // A refused entry resets the field to "0.90" and the up-down to 90, yet the window's table
        // keeps the last accepted 80. An accepted entry is stored in the table at once, without
        // OK.
        const Case cases[] = {
            {"", "0.90", u"輸入PHF", 90, 80},
            {"0.9.", "0.90", nullptr, 90, 80},
            {"a", "0.90", nullptr, 90, 80},
            {"0.2", "0.90", u"PHF範圍:0.25 ～ 1.00", 90, 80},
            {"1.01", "0.90", u"PHF範圍:0.25 ～ 1.00", 90, 80},
            {"0.25", "0.25", nullptr, 25, 25},
            {"1", "1", nullptr, 100, 100},
            {"0.28", "0.28", nullptr, 28, 28},
            {"0.55", "0.55", nullptr, 55, 55},
            {"0.855", "0.85", nullptr, 85, 85},  // four characters at most
            {"0.86", "0.86", nullptr, 86, 86},
        };
        for (const Case& c : cases) {
            recorder->boxes.clear();
            recorder->beeps.clear();
            Fill(v.edt_PHF, QString::fromUtf8(c.typed));
            EXPECT_EQ(v.edt_PHF->text(), QString::fromUtf8(c.shown)) << c.typed;
            EXPECT_EQ(v.UD_PHF->position(), c.position) << c.typed;
            EXPECT_EQ(w->Project.PhfTable[g], c.stored) << c.typed;
            EXPECT_EQ(recorder->boxes.size(), c.box ? 1 : 0) << c.typed;
            if (c.box) EXPECT_EQ(recorder->boxes[0].text, QString::fromUtf16(c.box)) << c.typed;
            // Every refusal ends on "0.90", and none of the accepted cases shows that text, so a
            // beep is expected exactly then. That includes the empty entry, which also shows a
            // box.
            const bool refused = QString::fromUtf8(c.shown) == QStringLiteral("0.90");
            EXPECT_EQ(recorder->beeps.size(), refused ? 1 : 0) << c.typed;
        }
        // The up-down steps the last accepted 86 to 87 and writes both the field text and the
        // table.
        QTest::mouseClick(v.UD_PHF->upButton(), Qt::LeftButton);
        EXPECT_EQ(v.edt_PHF->text(), QStringLiteral("0.87"));
        EXPECT_EQ(w->Project.PhfTable[g], 87);
        // F1 asks for the factor's own topic; elsewhere the dialog's.
        QTest::keyClick(v.edt_PHF, Qt::Key_F1);
        QTest::keyClick(v.VolumeCells[0], Qt::Key_F1);
        d.close();
    });
    // The factor accepted before the close box stays.
    EXPECT_EQ(w->Project.PhfTable[g], 87);
    // Both F1 presses reach the help fake, and none comes from the closing.
    ASSERT_EQ(help->calls.size(), 2);
    EXPECT_EQ(help->calls[0].data, 10071u);
    EXPECT_EQ(help->calls[1].data, 10009u);
}

// When "0.855" reaches the field whole, Return rounds it to 86, where cutting the third decimal
// would give 85.
TEST_F(VolumeDialogTest, AThirdDecimalOfTheFactorRoundsUpExactly) {
    TChiForm1* w = New();
    const int g = LaneGroupIndex(3, 2);
    SetLanes(w, g, 1);
    // Only a pasted text or a file carries three decimals into the field.
    WithVolumeDialog(w, g, [&](QDialog& d) {
        TVolForm& v = Dialog(d);
        v.edt_PHF->setFocus();
        v.edt_PHF->setText(QStringLiteral("0.855"));
        // setText does not mark the field edited. Setting the flag by hand makes Return treat it
        // like typed input and check it.
        v.edt_PHF->setModified(true);
        QTest::keyClick(v.edt_PHF, Qt::Key_Return);
        EXPECT_EQ(v.UD_PHF->position(), 86);
        ClickOk(d);
    });
    EXPECT_EQ(w->Project.PhfTable[g], 86);
    WithVolumeDialog(w, g, [&](QDialog& d) {
        // The stored 86 reopens with two decimals as "0.86".
        EXPECT_EQ(Dialog(d).edt_PHF->text(), QStringLiteral("0.86"));
        d.close();
    });
}

TEST_F(VolumeDialogTest, CloseBoxAndEscStoreNothingAndEnterPressesNoButton) {
    TChiForm1* w = New();
    const int g = LaneGroupIndex(1, 2);
    SetLanes(w, g, 1);
    // A full row with car through at 20, so the reopening can show that the stored value, not the
    // typed 700, comes back.
    w->Project.VolumeTable[g] = Row({0, 10, 0, 0, 20, 0, 0, 3, 0, 0, 33, 0, 0, 0});
    const VolumeRow before = w->Project.VolumeTable[g];
    WithVolumeDialog(w, g, [&](QDialog& d) {
        TVolForm& v = Dialog(d);
        Fill(v.VolumeCells[VolCarThrough], QStringLiteral("700"));
        // Enter in a cell, and on the focused OK button, closes nothing.
        v.VolumeCells[VolCarThrough]->setFocus();
        // Return in a cell, and Return or Enter on the focused OK button, must not close the
        // dialog or store the typed 700.
        QTest::keyClick(v.VolumeCells[VolCarThrough], Qt::Key_Return);
        v.btn_OK->setFocus();
        QTest::keyClick(v.btn_OK, Qt::Key_Return);
        QTest::keyClick(v.btn_OK, Qt::Key_Enter);
        EXPECT_TRUE(d.isVisible());
        d.close();
    });
    EXPECT_EQ(w->Project.VolumeTable[g], before);
    WithVolumeDialog(w, g, [&](QDialog& d) {
        TVolForm& v = Dialog(d);
        EXPECT_EQ(v.VolumeCells[VolCarThrough]->text(), QStringLiteral("20"));
        Fill(v.VolumeCells[VolCarThrough], QStringLiteral("700"));
        // Esc closes the dialog without storing, like the close box.
        QTest::keyClick(v.VolumeCells[VolMotoThrough], Qt::Key_Escape);
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_EQ(w->Project.VolumeTable[g], before);
}

TEST_F(VolumeDialogTest, ATotalThatIsNoNumberKeepsTheDialogOpenAndTheRowUnchanged) {
    TChiForm1* w = New();
    const int g = LaneGroupIndex(0, 1);
    SetLanes(w, g, 1);
    const VolumeRow before = w->Project.VolumeTable[g];
    WithVolumeDialog(w, g, [&](QDialog& d) {
        TVolForm& v = Dialog(d);
        // In percentages, with 30 left and 70 through summing to 100.
        QTest::mouseClick(v.btn_percent, Qt::LeftButton);
        Fill(v.VolumeCells[VolCarLeft], QStringLiteral("30"));
        Fill(v.VolumeCells[VolCarThrough], QStringLiteral("70"));
        // Tab does not check the total, so "12a" stays in the field until OK.
        Fill(v.edt_pveh, QStringLiteral("12a"));  // not confirmed: not checked
        recorder->boxes.clear();
        // OK cannot read "12a" as a number: a stop box naming the text, the dialog stays open, and
        // the row keeps its old values.
        ClickOk(d);
        ASSERT_EQ(recorder->boxes.size(), 1);
        EXPECT_EQ(recorder->boxes[0].icon, MessageIcon::Stop);
        EXPECT_TRUE(recorder->boxes[0].text.contains(QStringLiteral("'12a'")));
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(w->Project.VolumeTable[g], before);
        // A total typed and not confirmed is stored as typed.
        Fill(v.edt_pveh, QStringLiteral("123456"));
        ClickOk(d);
    });
    EXPECT_EQ(w->Project.VolumeTable[g], Row({0, 0, 0, 30, 70, 0, 0, 0, 0, 1, 123456, 0, 0, 0}));
}

TEST_F(VolumeDialogTest, TheDialogsShapeAndWhatItKeepsBetweenOpenings) {
    TChiForm1* w = New();
    const int left = LaneGroupIndex(0, 0), shared = LaneGroupIndex(0, 5);
    SetLanes(w, left, 1);
    SetLanes(w, shared, 1);
    // A U-turn flag in the left group's row, and the factor 75 with a different PhfPercent 90 for
    // the shared group, to show which one the opening keeps.
    w->Project.VolumeTable[left][VolUTurn] = 1;
    w->Project.PhfTable[shared] = 75;
    w->Project.PhfPercent[shared] = 90;
    WithVolumeDialog(w, left, [&](QDialog& d) {
        TVolForm& v = Dialog(d);
        EXPECT_EQ(d.windowTitle(), QStringLiteral("流量輸入"));
        EXPECT_TRUE(d.windowFlags() & Qt::WindowStaysOnTopHint);
        // A fixed-size, modal dialog that stays on top and opens centred on the frame, within 40
        // pixels.
        EXPECT_EQ(d.minimumSize(), d.maximumSize());
        EXPECT_EQ(d.height(), TVolForm::kPlainHeight);
        EXPECT_TRUE(d.isModal());
        const QPoint centre = frame->frameGeometry().center();
        EXPECT_LE((d.frameGeometry().center() - centre).manhattanLength(), 40);
        // Position 0 shows the U-turn box, ticked from the row's VolUTurn entry.
        EXPECT_TRUE(v.chk_return->isVisible());
        EXPECT_TRUE(v.chk_return->isChecked());
        d.close();
    });
    // Another lane group hides the U-turn box with its tick, which OK stores.
    WithVolumeDialog(w, shared, [&](QDialog& d) {
        TVolForm& v = Dialog(d);
        EXPECT_FALSE(v.chk_return->isVisible());
        // The box keeps the tick from the last opening while it is hidden, and OK stores it: entry
        // 11 is 1 in the shared row below.
        EXPECT_TRUE(v.chk_return->isChecked());
        EXPECT_TRUE(v.gbox_colater->isHidden());
        EXPECT_TRUE(v.btn_colater->isVisible());
        // The button shows the hidden collateral group and makes the dialog taller.
        QTest::mouseClick(v.btn_colater, Qt::LeftButton);
        EXPECT_EQ(d.height(), TVolForm::kOpenedCollateralHeight);
        EXPECT_TRUE(v.gbox_colater->isVisible());
        recorder->boxes.clear();
        // Collateral shares run from 0 to 100. 101 shows its box and falls back to 0.
        Fill(v.edt_colaterth, QStringLiteral("101"));
        ASSERT_EQ(recorder->boxes.size(), 1);
        EXPECT_EQ(recorder->boxes[0].text, QStringLiteral("並行車輛比例範圍:0 ～ 100 %"));
        EXPECT_EQ(v.edt_colaterth->text(), QStringLiteral("0"));
        Fill(v.edt_colaterth, QStringLiteral("35"));
        // An emptied share is shown as 0 rather than left blank.
        Fill(v.edt_colaterrt, QString());
        EXPECT_EQ(v.edt_colaterrt->text(), QStringLiteral("0"));
        Fill(v.VolumeCells[VolMotoRight], QStringLiteral("80"));
        ClickOk(d);
    });
    // Motorcycle right 80 is also the total. Entry 11 is the carried U-turn tick, and the through
    // share 35 is at entry 12.
    EXPECT_EQ(w->Project.VolumeTable[shared], Row({0, 0, 80, 0, 0, 0, 0, 0, 0, 0, 80, 1, 35, 0}));
    // Opening copies the factor into the window's own row.
    EXPECT_EQ(w->Project.PhfPercent[shared], 75);
    // Stored shares open the collateral box at once.
    WithVolumeDialog(w, shared, [&](QDialog& d) {
        TVolForm& v = Dialog(d);
        // A row with a nonzero share opens at kCollateralHeight, which the test keeps apart from
        // the height after a click on the button.
        EXPECT_EQ(d.height(), TVolForm::kCollateralHeight);
        EXPECT_TRUE(v.gbox_colater->isVisible());
        EXPECT_EQ(v.edt_colaterth->text(), QStringLiteral("35"));
        d.close();
    });
}

TEST_F(VolumeDialogTest, EachOpeningIsCentredOnTheFrameAtTheHeightItOpensWith) {
    TChiForm1* w = New();
    const int plain = LaneGroupIndex(0, 2), shared = LaneGroupIndex(0, 5);
    SetLanes(w, plain, 1);
    SetLanes(w, shared, 1);
    // Entry VolMotoThroughBeside is nonzero, so this group opens with its collateral shares and a
    // taller dialog.
    w->Project.VolumeTable[shared][VolMotoThroughBeside] = 40;  // opens with its collateral shares
    const QPoint centre = frame->frameGeometry().center();
    // Plain, then shared, then plain again, so each height change must be followed by a new
    // centring on the frame, to within a pixel.
    for (int g : {plain, shared, plain}) {
        WithVolumeDialog(w, g, [&](QDialog& d) {
            EXPECT_EQ(d.height(), g == shared ? TVolForm::kCollateralHeight : TVolForm::kPlainHeight);
            const QPoint off = d.frameGeometry().center() - centre;
            EXPECT_LE(std::abs(off.x()), 1) << g;
            EXPECT_LE(std::abs(off.y()), 1) << g;
            d.close();
        });
    }
}

TEST_F(VolumeDialogTest, TwoWindowsKeepTheirOwnVolumes) {
    TChiForm1* first = New();
    const int g = LaneGroupIndex(0, 2);
    SetLanes(first, g, 1);
    WithVolumeDialog(first, g, [&](QDialog& d) {
        Fill(Dialog(d).VolumeCells[VolCarThrough], QStringLiteral("640"));
        Fill(Dialog(d).edt_PHF, QStringLiteral("0.8"));
        ClickOk(d);
    });
    TChiForm1* second = New();
    SetLanes(second, g, 1);
    WithVolumeDialog(second, g, [&](QDialog& d) {
        EXPECT_EQ(Dialog(d).VolumeCells[VolCarThrough]->text(), QStringLiteral("0"));
        // A new window's factor is 100, shown as "1", unaffected by the 0.8 taken in the first
        // window.
        EXPECT_EQ(Dialog(d).edt_PHF->text(), QStringLiteral("1"));
        Fill(Dialog(d).VolumeCells[VolCarThrough], QStringLiteral("320"));
        ClickOk(d);
    });
    // Each window's own table holds its own totals, 640 and 320, and its own factors, 80 and 100.
    EXPECT_EQ(first->Project.VolumeTable[g][VolTotal], 640);
    EXPECT_EQ(first->Project.PhfTable[g], 80);
    EXPECT_EQ(second->Project.VolumeTable[g][VolTotal], 320);
    EXPECT_EQ(second->Project.PhfTable[g], 100);
}

// The factor taken with OK is the one the next save writes for that lane
// group, computed first or not, and the one the dialog shows when the saved
// project is opened again.
TEST_F(VolumeDialogTest, TheFactorTakenWithOkIsSavedAndReadBack) {
    const int g = LaneGroupIndex(0, 2);
    const struct {
        const char* name;
        bool computeFirst;
    } cases[] = {{"saved at once", false}, {"computed, then saved", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TChiForm1* w = New();
        SetLanes(w, g, 1);
        WithVolumeDialog(w, g, [&](QDialog& d) {
            Fill(Dialog(d).VolumeCells[VolCarThrough], QStringLiteral("500"));
            // ".85" without a leading zero is taken as 0.85, stored as 85.
            Fill(Dialog(d).edt_PHF, QStringLiteral(".85"));
            ClickOk(d);
        });
        ASSERT_EQ(w->Project.PhfTable[g], 85);
        if (c.computeFirst) {
            // Phase 1 serves the eastbound through lanes for 30 seconds.
            PhasePlanEditor* e = w->PhaseEditor;
            // A computation replaces a window's values, so the save after it must still carry the
            // factor taken with OK.
            QTest::mouseClick(e->Img_phase[0], Qt::LeftButton);
            QTest::mouseClick(e->btn_p1m[1], Qt::LeftButton);
            Enter(e->edt_green[0], QStringLiteral("30"));
            QTest::mouseClick(w->btn_OK, Qt::LeftButton);
            ASSERT_TRUE(recorder->boxes.isEmpty()) << recorder->boxes[0].text.toStdString();
            // A nonzero capacity shows the computation ran for this lane group.
            ASSERT_NE(w->Project.Groups[g].Capacity, QStringLiteral("0"));
        }
        const QString path = work.filePath(QStringLiteral("phf.ZUL"));
        w->ProjectPath = path;
        frame->SaveWindow(w);
        ASSERT_FALSE(w->ProjectModified);
        const ProjectReadResult read = ReadProjectFile(path);
        ASSERT_TRUE(read.ok());
        // The file keeps the factor in PhfPercent, which the window copies from PhfTable, so this
        // shows the two agree at save time.
        EXPECT_EQ(read.Contents.Analysis.PhfPercent[g], 85);
        Discard(w);

        ASSERT_EQ(frame->OpenProjectFile(path, ProjectOpener::OpenCommand), 1);
        auto* opened = qobject_cast<TChiForm1*>(frame->ActiveChild());
        ASSERT_NE(opened, nullptr);
        // Reading the file back fills PhfTable, which is what the dialog shows.
        EXPECT_EQ(opened->Project.PhfTable[g], 85);
        WithVolumeDialog(opened, g, [&](QDialog& d) {
            EXPECT_EQ(Dialog(d).edt_PHF->text(), QStringLiteral("0.85"));
            EXPECT_EQ(Dialog(d).UD_PHF->position(), 85);
            d.close();
        });
        Discard(opened);
    }
}

TEST_F(VolumeDialogTest, EnglishCaptions) {
    SetEdition(Edition::English);
    // The dialog takes its captions when built, so it is deleted and built again after the edition
    // changes.
    delete VolForm;
    VolForm = new TVolForm(frame.get());
    TChiForm1* w = New();
    const int g = LaneGroupIndex(0, 0);
    SetLanes(w, g, 1);
    WithVolumeDialog(w, g, [&](QDialog& d) {
        TVolForm& v = Dialog(d);
        QStringList labels;
        // The vehicle-class and turn captions are read from the labels in the volume group box,
        // whatever their names.
        for (QLabel* l : v.gbox_vol->findChildren<QLabel*>()) labels << l->text();
        for (const char* caption : {"Motorcycle", "Car", "Truck", "Left", "Straight", "Right"})
            EXPECT_TRUE(labels.contains(QString::fromLatin1(caption))) << caption;
        EXPECT_EQ(v.lab_veh->text(), QStringLiteral("Total"));
        EXPECT_EQ(v.lab_pveh->text(), QStringLiteral("Total"));
        EXPECT_EQ(v.btn_veh->text(), QStringLiteral("Number"));
        EXPECT_EQ(v.btn_percent->text(), QStringLiteral("%"));
        EXPECT_EQ(v.btn_OK->text(), QStringLiteral("OK"));
        EXPECT_EQ(v.chk_return->text(), QStringLiteral("U turn"));
        // Everything else as in the Chinese program.
        EXPECT_EQ(d.windowTitle(), QStringLiteral("流量輸入"));
        EXPECT_EQ(v.Label3->text(), QStringLiteral("PHF"));
        EXPECT_EQ(v.lab_vunit->text(), QStringLiteral("veh"));
        EXPECT_EQ(v.btn_colater->text(), QStringLiteral("機車並行比例"));
        EXPECT_EQ(v.gbox_colater->title(), QStringLiteral("機車與其他車並行比例"));
        EXPECT_EQ(v.lab_tt2->text(), QStringLiteral("註：加總若非100，將自動計算百分比。"));
        EXPECT_EQ(v.edt_PHF->toolTip(), QStringLiteral("尖峰小時係數(PHF)"));
        d.close();
    });
}

// Pictures of the dialog in each edition (a through-and-right lane group with
// its collateral shares, in percent) and of the lane table it opens from.
// Run by hand under a display:
//   JUNCTA_SCREENSHOT_DIR=/tmp/shots QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24" \
//     ./gui_tests --gtest_also_run_disabled_tests --gtest_filter='*VolumeDialogScreenshot*'
TEST_F(VolumeDialogTest, DISABLED_VolumeDialogScreenshot) {
    // The run needs an output folder from the environment, and fails at once without one.
    const QString outDir = qEnvironmentVariable("JUNCTA_SCREENSHOT_DIR");
    ASSERT_FALSE(outDir.isEmpty());
    QDir().mkpath(outDir);
    frame->showMaximized();
    // Maximised and then resized, so the frame pictures have the same size on any display.
    frame->resize(1024, 768);
    for (Edition e : {Edition::Chinese, Edition::English}) {
        SetEdition(e);
        // Rebuilt under each edition so that the captions match, as in the English caption test.
        delete VolForm;
        VolForm = new TVolForm(frame.get());
        // The file-name prefix per edition.
        const QString name = e == Edition::Chinese ? QStringLiteral("signal") : QStringLiteral("tavrik");
        TChiForm1* w = New();
        LaneGroupTable* t = w->LaneTable;
        const int g = LaneGroupIndex(0, 5);
        SetLanes(w, LaneGroupIndex(0, 2), 2);
        SetLanes(w, g, 1);
        // The motorcycle area of approach 0 is ticked, so the lane-table pictures show it edited.
        Tick(t->chk_motoarea[0]);
        // A through-and-right row in percentages (entry 9 set) with shares at entries 12 and 13,
        // so the dialog opens at its collateral height.
        w->Project.VolumeTable[g] = Row({30, 25, 10, 0, 20, 10, 0, 3, 2, 1, 850, 0, 40, 25});
        WithVolumeDialog(w, g, [&](QDialog& d) {
            // The wait lets the dialog finish showing and painting before it is grabbed.
            QTest::qWait(300);
            EXPECT_TRUE(d.grab().save(QDir(outDir).filePath(name + QStringLiteral("-volume.png"))));
            d.close();
        });
        // The scroll box is moved so each frame picture shows a different part of the window's
        // data.
        w->sbox_data->ensureWidgetVisible(t->gbox_mstop[0]);
        QTest::qWait(300);
        EXPECT_TRUE(frame->grab().save(QDir(outDir).filePath(name + QStringLiteral("-lanes-edited.png"))));
        w->sbox_data->ensureWidgetVisible(w->cbo_pos);
        QTest::qWait(300);
        EXPECT_TRUE(frame->grab().save(QDir(outDir).filePath(name + QStringLiteral("-city.png"))));
        Discard(w);
    }
}

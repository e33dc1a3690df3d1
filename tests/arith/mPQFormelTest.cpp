/*
 * Drives the p-q formula window through its widgets. Each test fills the p and q fields, clicks
 * the start button, and reads the verdict and the two solution fields, while RecordingServices
 * captures any message box instead of showing it. The decimal separator is a global setting that
 * one test changes, so the fixture sets it to "." both before and after each test. Several tests
 * first solve an equation with two solutions, so that a later result can be seen to clear or keep
 * the fields that run filled.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "NumText.h"
#include "RecordingServices.h"
#include "mPQFormel.h"

namespace {

class PqWindow : public ::testing::Test {
protected:
    PqWindow() { setDecimalSeparator("."); }
    ~PqWindow() override { setDecimalSeparator("."); }

    // Sets both fields before the click, so the entries are read when the button handler runs, as
    // they would be for a user.
    void solve(const std::string& p, const std::string& q)
    {
        window.edP->setText(p);
        window.edQ->setText(q);
        QTest::mouseClick(window.btStart, Qt::LeftButton);
    }

    // Declared before the window, so it is constructed first and destroyed last, and it outlives
    // every handler the window runs.
    RecordingServices services;
    TpqFormel window;
};

TEST_F(PqWindow, DefaultsGiveTwoSolutions)
{
    EXPECT_EQ(window.edP->text(), "5");
    EXPECT_EQ(window.edQ->text(), "6");
    QTest::mouseClick(window.btStart, Qt::LeftButton);
    EXPECT_EQ(window.edComment->text(), "Zwei verschiedene Lösungen");
    EXPECT_EQ(window.edZahl1->text(), "-2");
    EXPECT_EQ(window.edZahl2->text(), "-3");
    EXPECT_TRUE(services.dialogs->shown.empty());
}

TEST_F(PqWindow, OneSolutionLeavesSecondFieldEmpty)
{
    solve("5", "6");
    // The earlier two-solution run filled the second field, so its empty text here shows that a
    // one-solution verdict clears it.
    solve("0", "0");
    EXPECT_EQ(window.edComment->text(), "Eine Lösung");
    EXPECT_EQ(window.edZahl1->text(), "0");
    EXPECT_EQ(window.edZahl2->text(), "");
}

TEST_F(PqWindow, NoSolutionEmptiesBothFields)
{
    solve("5", "6");
    solve("1", "1");
    EXPECT_EQ(window.edComment->text(), "Keine Lösung");
    EXPECT_EQ(window.edZahl1->text(), "");
    EXPECT_EQ(window.edZahl2->text(), "");
}

TEST_F(PqWindow, ExtendedPrecisionShowsTwoCloseSolutions)
{
    // These inputs give a tiny positive discriminant in extended precision, so the solutions are
    // -0.05 ± 4.75e-10. Only the first 14 characters are compared.
    solve("0.1", "0.0025");
    EXPECT_EQ(window.edComment->text(), "Zwei verschiedene Lösungen");
    EXPECT_EQ(window.edZahl1->text().substr(0, 14), "-0.04999999952");
    EXPECT_EQ(window.edZahl2->text().substr(0, 14), "-0.05000000047");
}

TEST_F(PqWindow, DecimalCommaInAndOut)
{
    setDecimalSeparator(",");
    solve("-2,5", "1,5");
    EXPECT_EQ(window.edZahl1->text(), "1,5");
    EXPECT_EQ(window.edZahl2->text(), "1");

    // With the comma set, "2.5" is no number, and the dialog quotes the text exactly as typed.
    solve("2.5", "1");
    ASSERT_EQ(services.dialogs->shown.size(), 1u);
    EXPECT_EQ(services.dialogs->shown[0].text, "'2.5' is not a valid floating point value.");
}

TEST_F(PqWindow, FailingEntryKeepsOldVerdictNextToEmptyFields)
{
    solve("5", "6");
    solve("abc", "");
    ASSERT_EQ(services.dialogs->shown.size(), 1u);
    const forms::MessageBox& box = services.dialogs->shown[0];
    EXPECT_EQ(box.text, "'abc' is not a valid floating point value.");  // p fails first
    EXPECT_EQ(box.caption, "Numirex");
    EXPECT_EQ(box.icon, forms::MessageIcon::Error);
    // The verdict field still shows the earlier run's text, while both solution fields are
    // emptied.
    EXPECT_EQ(window.edComment->text(), "Zwei verschiedene Lösungen");
    EXPECT_EQ(window.edZahl1->text(), "");
    EXPECT_EQ(window.edZahl2->text(), "");

    // The window stays usable.
    solve("2", "1");
    EXPECT_EQ(window.edComment->text(), "Eine Lösung");
}

TEST_F(PqWindow, OverflowingValuesFailWithOverflow)
{
    // The first value lies beyond the double range itself, and the second only makes p·p/4 exceed
    // it. Both must end in the same overflow box, with the old verdict kept.
    for (const char* p : {"1E400", "1E200"}) {
        services.dialogs->shown.clear();
        solve("5", "6");
        solve(p, "0");
        ASSERT_EQ(services.dialogs->shown.size(), 1u) << p;
        EXPECT_EQ(services.dialogs->shown[0].text, "Floating point overflow.");
        EXPECT_EQ(window.edZahl1->text(), "");
        EXPECT_EQ(window.edComment->text(), "Zwei verschiedene Lösungen");
    }
}

TEST_F(PqWindow, TabFollowsTheDesignedOrderAndEnterPresses)
{
    window.showForm();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // After the form is shown, focus starts on the button. Tabbing walks the designed order and
    // wraps back to the button.
    EXPECT_EQ(QApplication::focusWidget(), window.btStart);
    const std::vector<QWidget*> order = {window.edZahl1, window.edZahl2, window.edP,
                                         window.edQ,     window.edComment, window.btStart};
    for (QWidget* expected : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), expected) << expected->objectName().toStdString();
    }
    window.edQ->setText("9");  // p = 5, q = 9 has no solution
    // Return on the focused button runs the same calculation as a click.
    QTest::keyClick(window.btStart, Qt::Key_Return);
    EXPECT_EQ(window.edComment->text(), "Keine Lösung");
    window.hide();
}

}  // namespace

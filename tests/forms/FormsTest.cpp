/*
 * Tests the forms layer over Qt widgets: failures that escape event handlers, change events raised
 * by code, the show and close lifecycle, geometry derived from designed outer sizes, control fonts
 * and links, menu reachability, and the real message box. Most tests create a RecordingServices
 * first, so that boxes land in services.dialogs->shown instead of appearing. The last test uses
 * QtDialogs and answers the modal box from a zero-delay timer. Controls are created with
 * form.body() as parent and are never deleted by the tests.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <stdexcept>

#include "Application.h"
#include "Controls.h"
#include "Failure.h"
#include "Form.h"
#include "RecordingServices.h"

namespace {

using forms::Form;

TEST(Dispatch, FailureEscapingAHandlerIsShownInTheFailureBox)
{
    RecordingServices services;
    Form form("Test", "Test", 200, 100);
    auto* button = new forms::Button(form.body(), "btGo", {0, 0, 50, 20}, "Go");
    auto* field = new forms::Edit(form.body(), "edOut", {0, 30, 50, 20});
    // The handler writes the field and then throws. The write made before the throw is kept, and
    // the failure becomes one error box with the "Numirex" caption and an Ok button, its message
    // gaining a period.
    button->OnClick = [&] {
        field->setText("written before");
        throw IntegerDivisionByZero();
    };
    QTest::mouseClick(button, Qt::LeftButton);

    ASSERT_EQ(services.dialogs->shown.size(), 1u);
    EXPECT_EQ(services.dialogs->shown[0].text, "Division by zero.");
    EXPECT_EQ(services.dialogs->shown[0].caption, "Numirex");
    EXPECT_EQ(services.dialogs->shown[0].icon, forms::MessageIcon::Error);
    EXPECT_EQ(services.dialogs->shown[0].buttons, forms::MessageButtons::Ok);
    EXPECT_EQ(field->text(), "written before");

    // Any other exception is stopped at the same point.
    button->OnClick = [] { throw std::runtime_error("Halt!"); };
    QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_EQ(services.dialogs->shown.size(), 2u);
    // "Halt!" ends in "!", so no period is appended to it.
    EXPECT_EQ(services.dialogs->shown[1].text, "Halt!");
}

TEST(Edit, TextSetByCodeFiresChangeNestedAndANestedFailureStaysThere)
{
    RecordingServices services;
    Form form("Test", "Test", 200, 100);
    auto* first = new forms::Edit(form.body(), "edFirst", {0, 0, 50, 20});
    auto* second = new forms::Edit(form.body(), "edSecond", {0, 30, 50, 20});
    std::vector<std::string> events;
    // Setting second's text inside first's handler fires second's handler nested within it. The
    // recorded order shows that second's failure is shown at that level and that first's handler
    // still runs to its end.
    first->OnChange = [&] {
        events.push_back("first begins");
        second->setText(first->text());
        events.push_back("first ends");
    };
    second->OnChange = [&] {
        events.push_back("second");
        throw ConversionFailure("'x' is not a valid integer value");
    };
    first->setText("x");

    EXPECT_EQ(events, (std::vector<std::string>{"first begins", "second", "first ends"}));
    ASSERT_EQ(services.dialogs->shown.size(), 1u);
    EXPECT_EQ(services.dialogs->shown[0].text, "'x' is not a valid integer value.");
}

TEST(FormLifecycle, ShowRunsOnceWhileVisibleAndCloseOnlyHides)
{
    RecordingServices services;
    Form form("Test", "Test", 200, 100);
    auto* field = new forms::Edit(form.body(), "edKept", {0, 0, 50, 20});
    int shows = 0, closes = 0;
    form.OnShow = [&] { ++shows; };
    form.OnClose = [&] { ++closes; };

    form.showForm();
    // A second showForm while the form is visible does not run OnShow again.
    form.showForm();
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(shows, 1);

    field->setText("kept");
    // closeForm runs OnClose and only hides the form: the application keeps running, and controls
    // keep their contents for the next show.
    form.closeForm();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(forms::application().terminated());

    form.showForm();
    EXPECT_EQ(shows, 2);
    EXPECT_EQ(field->text(), "kept");
    form.hide();
}

TEST(FormLifecycle, FailingShowHandlerStillShowsTheForm)
{
    RecordingServices services;
    Form form("Test", "Test", 200, 100);
    // The throw is reported in a box, but the form still becomes visible.
    form.OnShow = [] { throw InvalidOperation(); };
    form.showForm();
    EXPECT_TRUE(form.isVisible());
    ASSERT_EQ(services.dialogs->shown.size(), 1u);
    EXPECT_EQ(services.dialogs->shown[0].text, "Invalid floating point operation.");
    form.hide();
}

TEST(FormLifecycle, RefusedCloseQueryKeepsTheFormOpen)
{
    RecordingServices services;
    Form form("Test", "Test", 200, 100);
    bool allow = false;
    // closeForm consults OnCloseQuery, and a false answer keeps the form visible.
    form.OnCloseQuery = [&] { return allow; };
    form.showForm();
    form.closeForm();
    EXPECT_TRUE(form.isVisible());
    allow = true;
    form.closeForm();
    EXPECT_FALSE(form.isVisible());
}

TEST(FormGeometry, DesignedOuterSizeLeavesTheClientAreaAndMenuLine)
{
    // A designed outer size of 296×303 gives a 288×276 client, which is 8 pixels less in width and
    // 27 less in height. For 199×103 the same rule gives 191×76; the menu line takes 19 of that,
    // leaving a 191×57 body at y 19.
    Form plain("Plain", "Plain", 296, 303);
    EXPECT_EQ(plain.size(), QSize(288, 276));
    EXPECT_EQ(plain.body()->geometry(), QRect(0, 0, 288, 276));

    Form withMenu("Menu", "Menu", 199, 103);
    auto* statusLine = new forms::StatusBar(withMenu.body(), "StatusBar1", {0, 38, 191, 19}, "Bereit.");
    withMenu.addMainMenu("MainMenu1");
    withMenu.showForm();
    EXPECT_EQ(withMenu.body()->geometry(), QRect(0, 19, 191, 57));
    EXPECT_EQ(statusLine->geometry(), QRect(0, 38, 191, 19));
    withMenu.resize(300, 150);
    EXPECT_EQ(statusLine->geometry(), QRect(0, 150 - 19 - 19, 300, 19));  // stays along the bottom edge
    withMenu.hide();
}

TEST(Controls, NamesFontsAndSymbolLetters)
{
    Form form("Test", "Test", 300, 200);
    // With the symbol font style, text() holds the mapped characters while caption() keeps the
    // designed letters. The control's name becomes its objectName, so findChild finds it.
    auto* greek = new forms::Label(form.body(), "Label9", {0, 0, 10, 10}, "a g l m s F £", forms::FontStyle::symbol(20));
    EXPECT_EQ(greek->text(), QString::fromUtf8("α γ λ μ σ Φ ≤"));
    EXPECT_EQ(greek->caption(), "a g l m s F £");
    EXPECT_EQ(form.findChild<QLabel*>("Label9"), greek);

    auto* arial = new forms::Label(form.body(), "Label1", {8, 8, 10, 10}, "x + ", forms::FontStyle::arial(27, true));
    EXPECT_EQ(arial->font().pixelSize(), 27);
    EXPECT_TRUE(arial->font().bold());
    EXPECT_EQ(arial->pos(), QPoint(8, 8));
    EXPECT_GT(arial->width(), 10);  // sized to its text
    EXPECT_EQ(form.font().pixelSize(), 11);
}

TEST(Controls, LinkLabelHasHandCursorAndClicks)
{
    Form form("Test", "Test", 300, 200);
    auto* link = new forms::Label(form.body(), "lbLink", {0, 0, 50, 20}, "Homepage");
    int clicks = 0;
    // setLink installs the click handler and switches the cursor to a pointing hand.
    link->setLink([&] { ++clicks; });
    EXPECT_EQ(link->cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseClick(link, Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
}

TEST(Menu, DisabledEntriesAndEntriesBelowThemCannotBeChosen)
{
    Form form("Test", "Test", 300, 200);
    forms::MainMenu* menu = form.addMainMenu("MainMenu1");
    forms::MenuItem* top = menu->addSubmenu("Top1", "Top");
    // "Below" is enabled itself but sits under the disabled "Off", so it is unreachable and
    // clicking it runs nothing, just as with the disabled "Greyed".
    forms::MenuItem* off = top->addSubmenu("Off1", "Off", false);
    forms::MenuItem* below = off->addItem("Below1", "Below");
    forms::MenuItem* greyed = top->addItem("Greyed1", "Greyed", false);
    forms::MenuItem* fine = top->addItem("Fine1", "Fine");
    int chosen = 0;
    for (forms::MenuItem* item : {below, greyed, fine})
        item->OnClick = [&] { ++chosen; };

    below->click();
    greyed->click();
    EXPECT_EQ(chosen, 0);
    fine->click();
    EXPECT_EQ(chosen, 1);
    EXPECT_FALSE(below->isReachable());
    EXPECT_TRUE(below->isEnabled());
    // A disabled entry still exists as a named QAction.
    EXPECT_NE(form.findChild<QAction*>("Greyed1"), nullptr);
}

TEST(Dialogs, RealBoxShowsEveryLineCaptionIconAndButtons)
{
    // Qt's label breaks no line at a lone carriage return, so the box must turn
    // each one into a line feed.
    QLabel probe;
    probe.setText(QStringLiteral("a\rb"));
    QLabel twoLines;
    twoLines.setText(QStringLiteral("a\nb"));
    EXPECT_LT(probe.sizeHint().height(), twoLines.sizeHint().height());

    forms::MessageBox seen;
    // The zero-delay timer fires once dialogs.show is inside the modal box's event loop. It
    // records the text and caption, checks the icon and buttons, and clicks No, which ends show
    // with that answer. An ASSERT here returns only from the lambda.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        seen.text = box->text().toStdString();
        seen.caption = box->windowTitle().toStdString();
        EXPECT_EQ(box->icon(), QMessageBox::Question);
        EXPECT_EQ(box->standardButtons(), QMessageBox::Yes | QMessageBox::No);
        box->button(QMessageBox::No)->click();
    });
    forms::QtDialogs dialogs;
    const auto answer = dialogs.show({"Erste\rZweite", "Frage", forms::MessageIcon::Question,
                                      forms::MessageButtons::YesNo});
    EXPECT_EQ(answer, forms::MessageAnswer::No);
    // The lone carriage return in the request arrives as a line feed.
    EXPECT_EQ(seen.text, "Erste\nZweite");
    EXPECT_EQ(seen.caption, "Frage");
}

}  // namespace

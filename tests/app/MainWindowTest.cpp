/*
 * Tests drive the main form through its menu items and check the status line, which forms become
 * visible and what the services record. Each test builds a fresh services object and window set
 * and shows the main form first. Message boxes land in services.dialogs->shown, their answers come
 * in order from services.dialogs->answers, and opened links land in services.desktop->opened. The
 * MenuCommands suite runs one shared check over every menu command that opens a window.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include <algorithm>

#include "Application.h"
#include "FunctionLists.h"
#include "RecordingServices.h"
#include "WindowSet.h"
#include "mNumirex.h"
#include "mPQFormel.h"

namespace {

int lineCount(const std::string& text)
{
    // Messages separate lines with '\r' alone, so the count is the carriage returns plus one: a
    // text without '\r' is one line, and "a\rb" is two.
    return static_cast<int>(std::count(text.begin(), text.end(), '\r')) + 1;
}

// The destructor hides every top-level widget, so no window that one test opened is still visible
// when the next test starts.
class MainWindow : public ::testing::Test {
protected:
    MainWindow() { windows.Numirex->showForm(); }
    ~MainWindow() override
    {
        for (QWidget* window : QApplication::topLevelWidgets())
            window->hide();
    }

    std::string status() const { return windows.Numirex->StatusBar1->text(); }
    // The name must belong to an existing QAction, because the result of findChild is dereferenced
    // without a check.
    forms::MenuItem* item(const char* name) const { return windows.Numirex->findChild<QAction*>(name)->findChild<forms::MenuItem*>(); }
    // Gives null when no top-level widget has that object name, or when that widget is not a
    // forms::Form, since qobject_cast then yields null.
    forms::Form* window(const char* name) const
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == name)
                return qobject_cast<forms::Form*>(w);
        return nullptr;
    }

    // services is declared before windows, so it is constructed first and destroyed last.
    RecordingServices services;
    WindowSet windows;
};

TEST_F(MainWindow, StartsWithTitleGreetingAndReadyText)
{
    EXPECT_EQ(forms::application().title(), "Numirex");
    EXPECT_EQ(windows.Numirex->windowTitle(), "Numirex");
    EXPECT_EQ(windows.Numirex->Label1->caption(), "Wähle eine Funktion.");
    EXPECT_EQ(status(), "Bereit.");
    EXPECT_EQ(windows.Numirex->pos(), QPoint(0, 0));
    EXPECT_TRUE(windows.Numirex->isVisible());
    // Every form other than the main one already exists at start but is hidden.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w != windows.Numirex.get() && qobject_cast<forms::Form*>(w)) {
            EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
        }
    }
}

TEST_F(MainWindow, NineteenWindowsWithTheirCaptions)
{
    const std::vector<std::pair<const char*, const char*>> captions = {
        {"Numirex", "Numirex"},
        {"AboutBox", "Über Numirex..."},
        {"VektorProdukt", "Numirex - Vektor Produkt"},
        {"pqFormel", "Numirex - pq Formel"},
        {"FrmBruchrechner", "Numirex - Bruchrechner"},
        {"GGT", "Numirex - ggT & kgV"},
        {"Vierecksberechnung", "Numirex - Geometrieberechnung - Viereck"},
        {"MiniTaschenrechner", "Numirex - Mini-Taschenrechner"},
        {"Versionshistory", "Versionshistory"},
        {"MehrZahlenRechner", "Numirex - MehrZahlenRechner"},
        {"AnalytischeGeometrie", "Numirex - Analytische Geometrie - Ebenen"},
        {"Naeherung", "Näherungen von MOIVRE-LAPLACE"},
        {"Integralrechnung", "Numirex - Integralrechnung"},
        {"Geraden", "Numirex - Analytische Geometrie - Geraden"},
        {"Dreiecksberechnung", "Numirex - Dreiecksberechnung"},
        {"Kreisberechnung", "Numirex - Geometrieberechnung - Kreis"},
        {"Optionen", "Numirex - Optionen"},
        {"LinearEins", "Numirex - Lineare Gleichungssysteme - Mit einer Variable"},
        {"Polynom", "Numirex - Polynomdivision"},
    };
    for (const auto& [name, caption] : captions) {
        forms::Form* form = window(name);
        // ASSERT_NE ends the test at the first missing form, before the caption check would
        // dereference null.
        ASSERT_NE(form, nullptr) << name;
        EXPECT_EQ(form->windowTitle().toStdString(), caption);
    }
}

struct MenuCommand {
    const char* item;
    const char* status;
    const char* window;
    // Whether the status line already holds the command's text when the target's OnShow runs;
    // false means the window is shown first, so OnShow still sees "Bereit.".
    bool textFirst;
};

// gtest finds this through argument-dependent lookup and prints a parameter as its item name in
// failure output.
void PrintTo(const MenuCommand& command, std::ostream* out)
{
    *out << command.item;
}

class MenuCommands : public MainWindow, public ::testing::WithParamInterface<MenuCommand> {};

TEST_P(MenuCommands, WriteTheirStatusAndShowTheirWindowInOrder)
{
    const MenuCommand command = GetParam();
    forms::Form* target = window(command.window);
    ASSERT_NE(target, nullptr);
    std::string statusWhenShown;
    // Capturing the status inside OnShow records whether the status was written before or after
    // the window was shown.
    target->OnShow = [&] { statusWhenShown = status(); };

    item(command.item)->click();

    EXPECT_TRUE(target->isVisible());
    EXPECT_EQ(status(), command.status);
    EXPECT_EQ(statusWhenShown, command.textFirst ? command.status : "Bereit.");

    // Choosing it again while the window is open changes only the status line.
    int shows = 0;
    target->OnShow = [&] { ++shows; };
    // The status is reset to "Bereit." first, so the check after the second click proves that the
    // click wrote the text again.
    windows.Numirex->StatusBar1->setText("Bereit.");
    item(command.item)->click();
    EXPECT_EQ(status(), command.status);
    // No show event fires for a window that is already visible.
    EXPECT_EQ(shows, 0);
}

// Each instance is named after its item, so a failing case names the menu item it tested.
INSTANTIATE_TEST_SUITE_P(
    TheMenu, MenuCommands,
    ::testing::Values(MenuCommand{"Optionen1", "Optionen...", "Optionen", false},
                      MenuCommand{"pqFormel1", "pq Formel...", "pqFormel", true},
                      MenuCommand{"VektorProdukt1", "Vektor Produkt...", "VektorProdukt", true},
                      MenuCommand{"Bruchrechner1", "Bruchrechner...", "FrmBruchrechner", true},
                      MenuCommand{"GGT1", "GGT...", "GGT", true},
                      MenuCommand{"Vierecksberechnung1", "Geometrieberechnung - Viereck...", "Vierecksberechnung", true},
                      MenuCommand{"Dreiecksberechnung1", "Geometrieberechnung - Dreieck...", "Dreiecksberechnung", false},
                      MenuCommand{"Kreis1", "Geometrieberechnung - Kreis...", "Kreisberechnung", false},
                      MenuCommand{"aschenrechner1", "Mini-Taschenrechner...", "MiniTaschenrechner", true},
                      MenuCommand{"MehrZahlenRechner1", "MehrZahlenRechner...", "MehrZahlenRechner", true},
                      MenuCommand{"Ebenen1", "Analytische Geometrie - Ebenen...", "AnalytischeGeometrie", true},
                      MenuCommand{"Geraden1", "Analytische Geometrie - Geraden...", "Geraden", true},
                      MenuCommand{"Nherungen1", "Näherungen von MOIVRE-LAPLACE...", "Naeherung", true},
                      MenuCommand{"Integralrechnung1", "Integralrechnung...", "Integralrechnung", true},
                      MenuCommand{"Info1", "Zeige Info...", "AboutBox", true},
                      MenuCommand{"Versionshistory1", "Zeige Versionshistory...", "Versionshistory", true}),
    [](const auto& info) { return std::string(info.param.item); });

TEST_F(MainWindow, MenuHasItsEntriesInOrder)
{
    std::vector<std::string> top;
    for (QAction* action : windows.Numirex->MainMenu1->actions())
        top.push_back(action->text().toStdString());
    EXPECT_EQ(top, (std::vector<std::string>{"Datei", "Numirex", "Hilfe"}));
    // N1 must be a separator, not a clickable entry.
    EXPECT_TRUE(item("N1")->action()->isSeparator());
    EXPECT_EQ(item("UpdatePrfung1")->caption(), "Update Prüfung");
}

TEST_F(MainWindow, DisabledEntriesCannotBeChosen)
{
    EXPECT_FALSE(item("LineareGleichungssysteme1")->isEnabled());
    EXPECT_FALSE(item("Polynomdivision1")->isEnabled());
    // A click on an unreachable item has no effect: neither window opens and the status line stays
    // "Bereit.".
    for (const char* name : {"MiteinerVariable1", "MitzweiVariablen1", "MitdreiVariablen1", "Polynomdivision1"}) {
        EXPECT_FALSE(item(name)->isReachable()) << name;
        item(name)->click();
    }
    EXPECT_FALSE(window("LinearEins")->isVisible());
    EXPECT_FALSE(window("Polynom")->isVisible());
    EXPECT_EQ(status(), "Bereit.");
}

TEST_F(MainWindow, ClosedCalculatorKeepsEntriesAndResults)
{
    item("pqFormel1")->click();
    TpqFormel& pq = *windows.pqFormel;
    pq.edP->setText("-4");
    pq.edQ->setText("4");
    // With p = -4 and q = 4, x = 2 ± sqrt(4 - 4) gives the single root 2, which the result and
    // comment fields must still show after the form is reopened.
    QTest::mouseClick(pq.btStart, Qt::LeftButton);
    pq.closeForm();
    EXPECT_FALSE(pq.isVisible());
    // Closing a calculator puts the status line back to "Bereit.".
    EXPECT_EQ(status(), "Bereit.");

    item("pqFormel1")->click();
    EXPECT_EQ(pq.edP->text(), "-4");
    EXPECT_EQ(pq.edZahl1->text(), "2");
    EXPECT_EQ(pq.edComment->text(), "Eine Lösung");
}

TEST_F(MainWindow, FunctionListsComeOneAfterTheOther)
{
    item("Funktionen1")->click();
    // The list is split over two boxes shown one after the other: 51 lines in the first and 5 in
    // the second.
    ASSERT_EQ(services.dialogs->shown.size(), 2u);
    const forms::MessageBox& first = services.dialogs->shown[0];
    const forms::MessageBox& second = services.dialogs->shown[1];
    EXPECT_EQ(lineCount(first.text), 51);
    EXPECT_EQ(first.text.substr(0, first.text.find('\r')), "Details über die Funktionen:");
    // rfind keeps the last '\r' in the substring, so the expected tail starts with it.
    EXPECT_EQ(first.text.substr(first.text.rfind('\r')), "\r-Fläche eines Kreisrings");
    EXPECT_EQ(lineCount(second.text), 5);
    EXPECT_EQ(second.text, functionListText2());
    for (const forms::MessageBox& box : services.dialogs->shown) {
        EXPECT_EQ(box.caption, "Numirex");
        EXPECT_EQ(box.icon, forms::MessageIcon::None);
        EXPECT_EQ(box.buttons, forms::MessageButtons::Ok);
    }
    EXPECT_EQ(status(), "Bereit.");
}

TEST_F(MainWindow, DonationQuestion)
{
    // Answers are used one per question; with No, nothing is opened.
    services.dialogs->answers = {forms::MessageAnswer::No};
    item("Spende1")->click();
    ASSERT_EQ(services.dialogs->shown.size(), 1u);
    const forms::MessageBox& question = services.dialogs->shown[0];
    EXPECT_EQ(question.text,
              "Dir gefällt das Programm? Du möchtest mich unterstützen? Dann kannst Du mir etwas spenden!");
    EXPECT_EQ(question.caption, "Spende?");
    EXPECT_EQ(question.icon, forms::MessageIcon::Information);
    EXPECT_EQ(question.buttons, forms::MessageButtons::YesNo);
    EXPECT_TRUE(services.desktop->opened.empty());
    EXPECT_EQ(status(), "Bereit.");

    services.dialogs->answers = {forms::MessageAnswer::Yes};
    item("Spende1")->click();
    ASSERT_EQ(services.desktop->opened.size(), 1u);
    EXPECT_EQ(services.desktop->opened[0], "mailto:spende@velkaro.de?subject=SPENDE FÜR NUMIREX");
    // shown keeps the records of both clicks, so the second question makes the count two.
    EXPECT_EQ(services.dialogs->shown.size(), 2u);
}

TEST_F(MainWindow, UpdateCheckEndsWithReadyText)
{
    // The status is set to another text first, so that the check shows the update check itself
    // writes "Bereit.".
    windows.Numirex->StatusBar1->setText("pq Formel...");
    item("UpdatePrfung1")->click();
    EXPECT_EQ(status(), "Bereit.");
}

TEST_F(MainWindow, BeendenEndsTheProgramEvenWithCalculatorsOpen)
{
    item("pqFormel1")->click();
    item("Beenden1")->click();
    EXPECT_EQ(status(), "Beende Programm...");
    EXPECT_FALSE(windows.Numirex->isVisible());
    // Choosing Beenden hides the main window and ends the application even while a calculator
    // window is open.
    EXPECT_TRUE(forms::application().terminated());
}

}  // namespace

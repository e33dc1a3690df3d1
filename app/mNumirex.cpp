/*
 * Runs the main window. The constructor builds the label, the status line and the menu, attaches a
 * handler to the menu items and registers the window with the application object. Most handlers
 * open one window from the shared WindowSet and write a status text, either before or after
 * showing it. The rest show message boxes, close the program or open the mail handler. The
 * WindowSet reference is read only at click time, so the other windows need not exist while this
 * constructor runs.
 */
#include "mNumirex.h"

#include "Application.h"
#include "Config.h"
#include "FunctionLists.h"
#include "WindowSet.h"
#include "mDreiecksberechnung.h"
#include "mBruchrechner.h"
#include "mGGT.h"
#include "mGeraden.h"
#include "mIntegral.h"
#include "mKreisberechnung.h"
#include "mLinearEins.h"
#include "mMehrZahlenRechner.h"
#include "mMiniTaschenrechner.h"
#include "mNaeherung.h"
#include "mNumirexAbout.h"
#include "mOptionen.h"
#include "mPQFormel.h"
#include "mPolynom.h"
#include "mRechtecksberechnung.h"
#include "mVektor.h"
#include "mVektorProdukt.h"
#include "mVersionshistory.h"

using forms::application;
using forms::FontStyle;

// buildMenu must run before connectMenu, because connectMenu dereferences the item pointers that
// buildMenu fills.
TNumirex::TNumirex(WindowSet& windows) : Form("Numirex", "Numirex", 199, 103), windows_(windows)
{
    MainMenu1 = addMainMenu("MainMenu1");
    Label1 = new forms::Label(body(), "Label1", {8, 8, 176, 22}, "Wähle eine Funktion.", FontStyle::arial(19));
    StatusBar1 = new forms::StatusBar(body(), "StatusBar1", {0, 38, 191, 19}, "Bereit.");
    buildMenu();
    connectMenu();
    // As main form, this window is the one Application::run shows, and the log-off query asks it
    // too.
    application().setMainForm(this);
    // After this, setStatusText calls from other windows, such as the pq window on close, write
    // into StatusBar1.
    application().setStatusLine(StatusBar1);
    // The close query writes the farewell status and then agrees to close.
    OnCloseQuery = [this] { return onclosequery(); };
    move(0, 0);
}

// Builds the three top menus, Datei, Numirex and Hilfe. Each add call returns the new item, which
// is stored in the member of the same name so connectMenu can attach a handler.
void TNumirex::buildMenu()
{
    Datei1 = MainMenu1->addSubmenu("Datei1", "Datei");
    Optionen1 = Datei1->addItem("Optionen1", "Optionen...");
    N1 = Datei1->addSeparator("N1");
    Beenden1 = Datei1->addItem("Beenden1", "Beenden");

    Numirex1 = MainMenu1->addSubmenu("Numirex1", "Numirex");
    pqFormel1 = Numirex1->addItem("pqFormel1", "pq-Formel");
    VektorProdukt1 = Numirex1->addItem("VektorProdukt1", "Vektor Produkt");
    Bruchrechner1 = Numirex1->addItem("Bruchrechner1", "Bruchrechner");
    GGT1 = Numirex1->addItem("GGT1", "GGT und kgV");
    Geo1 = Numirex1->addSubmenu("Geo1", "Geometrieberechnung");
    Vierecksberechnung1 = Geo1->addItem("Vierecksberechnung1", "Viereck");
    Dreiecksberechnung1 = Geo1->addItem("Dreiecksberechnung1", "Dreieck");
    Kreis1 = Geo1->addItem("Kreis1", "Kreis");
    aschenrechner1 = Numirex1->addItem("aschenrechner1", "Mini-Taschenrechner");
    MehrZahlenRechner1 = Numirex1->addItem("MehrZahlenRechner1", "MehrZahlenRechner");
    AnalytischeGeometrie1 = Numirex1->addSubmenu("AnalytischeGeometrie1", "Analytische Geometrie");
    Ebenen1 = AnalytischeGeometrie1->addItem("Ebenen1", "Ebenen");
    Geraden1 = AnalytischeGeometrie1->addItem("Geraden1", "Geraden");
    Nherungen1 = Numirex1->addItem("Nherungen1", "Näherungen von MOIVRE-LAPLACE");
    Integralrechnung1 = Numirex1->addItem("Integralrechnung1", "Integralrechnung");
    LineareGleichungssysteme1 =
        Numirex1->addSubmenu("LineareGleichungssysteme1", "Lineare Gleichungssysteme", false);
    MiteinerVariable1 = LineareGleichungssysteme1->addItem("MiteinerVariable1", "Mit einer Variable");
    MitzweiVariablen1 = LineareGleichungssysteme1->addItem("MitzweiVariablen1", "Mit zwei Variablen");
    MitdreiVariablen1 = LineareGleichungssysteme1->addItem("MitdreiVariablen1", "Mit drei Variablen");
    Polynomdivision1 = Numirex1->addItem("Polynomdivision1", "Polynomdivision", false);

    Hilfe1 = MainMenu1->addSubmenu("Hilfe1", "Hilfe");
    Info1 = Hilfe1->addItem("Info1", "Info");
    Funktionen1 = Hilfe1->addItem("Funktionen1", "Funktionen");
    Versionshistory1 = Hilfe1->addItem("Versionshistory1", "Versionshistory");
    UpdatePrfung1 = Hilfe1->addItem("UpdatePrfung1", "Update Prüfung");
    Spende1 = Hilfe1->addItem("Spende1", "Spende?");
}

// Each lambda captures this, which stays valid as long as the WindowSet keeps the main window
// alive. The MehrZahlenRechner item calls the handler spelled Mehrzahlenrechner1Click.
void TNumirex::connectMenu()
{
    Optionen1->OnClick = [this] { Optionen1Click(); };
    Beenden1->OnClick = [this] { Beenden1Click(); };
    pqFormel1->OnClick = [this] { pqFormel1Click(); };
    VektorProdukt1->OnClick = [this] { VektorProdukt1Click(); };
    Bruchrechner1->OnClick = [this] { Bruchrechner1Click(); };
    GGT1->OnClick = [this] { GGT1Click(); };
    Vierecksberechnung1->OnClick = [this] { Vierecksberechnung1Click(); };
    Dreiecksberechnung1->OnClick = [this] { Dreiecksberechnung1Click(); };
    Kreis1->OnClick = [this] { Kreis1Click(); };
    aschenrechner1->OnClick = [this] { aschenrechner1Click(); };
    MehrZahlenRechner1->OnClick = [this] { Mehrzahlenrechner1Click(); };
    Ebenen1->OnClick = [this] { Ebenen1Click(); };
    Geraden1->OnClick = [this] { Geraden1Click(); };
    Nherungen1->OnClick = [this] { Nherungen1Click(); };
    Integralrechnung1->OnClick = [this] { Integralrechnung1Click(); };
    MiteinerVariable1->OnClick = [this] { MiteinerVariable1Click(); };
    Polynomdivision1->OnClick = [this] { Polynomdivision1Click(); };
    Info1->OnClick = [this] { Info1Click(); };
    Funktionen1->OnClick = [this] { Funktionen1Click(); };
    Versionshistory1->OnClick = [this] { Versionshistory1Click(); };
    UpdatePrfung1->OnClick = [this] { UpdatePrfung1Click(); };
    Spende1->OnClick = [this] { Spende1Click(); };
}

// Writes directly to this window's own status line. Application::setStatusText reaches the same
// StatusBar1 once the constructor has registered it.
void TNumirex::setStatus(const char* text)
{
    StatusBar1->setText(text);
}

// Sets the status first and then shows the window, so the status already reads the new text when
// the window appears.
void TNumirex::showTextFirst(const char* status, forms::Form& window)
{
    setStatus(status);
    window.showForm();
}

// Shows the window first and then sets the status. The two helpers differ only in this order, and
// each handler picks one of them.
void TNumirex::showWindowFirst(forms::Form& window, const char* status)
{
    window.showForm();
    setStatus(status);
}

void TNumirex::Optionen1Click() { showWindowFirst(*windows_.Optionen, "Optionen..."); }

// Closing the main form is what ends the program, as Application declares for its main form.
void TNumirex::Beenden1Click()
{
    setStatus("Beende Programm...");
    closeForm();
}

void TNumirex::pqFormel1Click() { showTextFirst("pq Formel...", *windows_.pqFormel); }
void TNumirex::VektorProdukt1Click() { showTextFirst("Vektor Produkt...", *windows_.VektorProdukt); }
void TNumirex::Bruchrechner1Click() { showTextFirst("Bruchrechner...", *windows_.FrmBruchrechner); }
void TNumirex::GGT1Click() { showTextFirst("GGT...", *windows_.GGT); }

void TNumirex::Vierecksberechnung1Click()
{
    showTextFirst("Geometrieberechnung - Viereck...", *windows_.Vierecksberechnung);
}

void TNumirex::Dreiecksberechnung1Click()
{
    showWindowFirst(*windows_.Dreiecksberechnung, "Geometrieberechnung - Dreieck...");
}

void TNumirex::Kreis1Click() { showWindowFirst(*windows_.Kreisberechnung, "Geometrieberechnung - Kreis..."); }
void TNumirex::aschenrechner1Click() { showTextFirst("Mini-Taschenrechner...", *windows_.MiniTaschenrechner); }
void TNumirex::Mehrzahlenrechner1Click() { showTextFirst("MehrZahlenRechner...", *windows_.MehrZahlenRechner); }

void TNumirex::Ebenen1Click()
{
    showTextFirst("Analytische Geometrie - Ebenen...", *windows_.AnalytischeGeometrie);
}

void TNumirex::Geraden1Click() { showTextFirst("Analytische Geometrie - Geraden...", *windows_.Geraden); }
void TNumirex::Nherungen1Click() { showTextFirst("Näherungen von MOIVRE-LAPLACE...", *windows_.Naeherung); }
void TNumirex::Integralrechnung1Click() { showTextFirst("Integralrechnung...", *windows_.Integralrechnung); }
void TNumirex::MiteinerVariable1Click() { showWindowFirst(*windows_.LinearEins, "LG - Mit einer Variable..."); }
void TNumirex::Polynomdivision1Click() { showWindowFirst(*windows_.Polynom, "Polynomdivision..."); }
void TNumirex::Info1Click() { showTextFirst("Zeige Info...", *windows_.AboutBox); }

// title refers to the application's stored title, set in main, which does not change while the
// boxes are shown. Both boxes use it as their caption.
void TNumirex::Funktionen1Click()
{
    const std::string& title = application().title();
    application().showMessage(functionListText(), title, forms::MessageIcon::None);
    application().showMessage(functionListText2(), title, forms::MessageIcon::None);
}

void TNumirex::Versionshistory1Click()
{
    showTextFirst("Zeige Versionshistory...", *windows_.Versionshistory);
}

void TNumirex::UpdatePrfung1Click()
{
    setStatus("Update Prüfung...");
    setStatus("Bereit.");
}

// Only a Yes answer opens the desktop's mail handler, with a mailto link made from the configured
// address and a fixed subject; any other answer does nothing.
void TNumirex::Spende1Click()
{
    const auto answer = application().showMessage(
        "Dir gefällt das Programm? Du möchtest mich unterstützen? Dann kannst Du mir etwas spenden!", "Spende?",
        forms::MessageIcon::Information, forms::MessageButtons::YesNo);
    if (answer == forms::MessageAnswer::Yes)
        application().desktop().open(std::string("mailto:") + config::DonationMailAddress +
                                     "?subject=SPENDE FÜR NUMIREX");
}

// Always agrees to close. Returning false would keep the window open and, through the handler in
// Application::run, would also cancel a session log-off.
bool TNumirex::onclosequery()
{
    setStatus("Beende Programm...");
    return true;
}

/*
 * Declares the main window: its label, status line, menu and menu item pointers, one handler per
 * menu action, and the private helpers that build and wire the menu. The constructor fills the
 * pointers, buildMenu creates the items, and connectMenu binds them to the handlers. Menu handlers
 * reach the other windows only through the stored WindowSet reference.
 */
#pragma once

#include "Controls.h"
#include "Form.h"

// A forward declaration is enough, because the window holds only a reference to the set.
class WindowSet;

// The main window: a greeting, the menu that opens every other window, and the
// status line StatusBar1 that tells the user what the program is doing.
class TNumirex : public forms::Form {
    Q_OBJECT
public:
    // The set must outlive the window: it is stored by reference and used on every menu click.
    explicit TNumirex(WindowSet& windows);

    forms::Label* Label1;
    forms::StatusBar* StatusBar1;
    // Set by addMainMenu in the constructor, before buildMenu hangs the three top submenus on it.
    forms::MainMenu* MainMenu1;

    // Datei1, Numirex1, Geo1, AnalytischeGeometrie1, LineareGleichungssysteme1 and Hilfe1 are
    // submenus, N1 is a separator, and the rest are items. buildMenu fills all of them.
    forms::MenuItem* Datei1;
    forms::MenuItem* Optionen1;
    forms::MenuItem* N1;
    forms::MenuItem* Beenden1;
    forms::MenuItem* Numirex1;
    forms::MenuItem* pqFormel1;
    forms::MenuItem* VektorProdukt1;
    forms::MenuItem* Bruchrechner1;
    forms::MenuItem* GGT1;
    forms::MenuItem* Geo1;
    forms::MenuItem* Vierecksberechnung1;
    forms::MenuItem* Dreiecksberechnung1;
    forms::MenuItem* Kreis1;
    forms::MenuItem* aschenrechner1;
    forms::MenuItem* MehrZahlenRechner1;
    forms::MenuItem* AnalytischeGeometrie1;
    forms::MenuItem* Ebenen1;
    forms::MenuItem* Geraden1;
    forms::MenuItem* Nherungen1;
    forms::MenuItem* Integralrechnung1;
    forms::MenuItem* LineareGleichungssysteme1;
    forms::MenuItem* MiteinerVariable1;
    forms::MenuItem* MitzweiVariablen1;
    forms::MenuItem* MitdreiVariablen1;
    forms::MenuItem* Polynomdivision1;
    forms::MenuItem* Hilfe1;
    forms::MenuItem* Info1;
    forms::MenuItem* Funktionen1;
    forms::MenuItem* Versionshistory1;
    forms::MenuItem* UpdatePrfung1;
    forms::MenuItem* Spende1;

    void Optionen1Click();
    void Beenden1Click();
    void pqFormel1Click();
    void VektorProdukt1Click();
    void Bruchrechner1Click();
    void GGT1Click();
    void Vierecksberechnung1Click();
    void Dreiecksberechnung1Click();
    void Kreis1Click();
    void aschenrechner1Click();
    void Mehrzahlenrechner1Click();
    void Ebenen1Click();
    void Geraden1Click();
    void Nherungen1Click();
    void Integralrechnung1Click();
    void MiteinerVariable1Click();
    void Polynomdivision1Click();
    void Info1Click();
    void Funktionen1Click();
    void Versionshistory1Click();
    void UpdatePrfung1Click();
    void Spende1Click();
    // Returns whether the window may close; the constructor binds it to OnCloseQuery.
    bool onclosequery();

private:
    void buildMenu();
    void connectMenu();
    void setStatus(const char* text);
    void showTextFirst(const char* status, forms::Form& window);
    void showWindowFirst(forms::Form& window, const char* status);

    // Not owned; gives access to the windows that the menu opens.
    WindowSet& windows_;
};

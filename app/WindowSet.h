#pragma once

#include <memory>

class TNumirex;
class TAboutBox;
class TVektorProdukt;
class TpqFormel;
class TFrmBruchrechner;
class TGGT;
class TVierecksberechnung;
class TMiniTaschenrechner;
class TVersionshistory;
class TMehrZahlenRechner;
class TAnalytischeGeometrie;
class TNaeherung;
class TIntegralrechnung;
class TGeraden;
class TDreiecksberechnung;
class TKreisberechnung;
class TOptionen;
class TLinearEins;
class TPolynom;

// The program's nineteen windows, each created once, in this order, with the
// main window first; all live until the set is destroyed, and members are
// declared in that order so they are also created in it.
class WindowSet {
public:
    WindowSet();
    ~WindowSet();
    WindowSet(const WindowSet&) = delete;
    WindowSet& operator=(const WindowSet&) = delete;

    std::unique_ptr<TNumirex> Numirex;
    std::unique_ptr<TAboutBox> AboutBox;
    std::unique_ptr<TVektorProdukt> VektorProdukt;
    std::unique_ptr<TpqFormel> pqFormel;
    std::unique_ptr<TFrmBruchrechner> FrmBruchrechner;
    std::unique_ptr<TGGT> GGT;
    std::unique_ptr<TVierecksberechnung> Vierecksberechnung;
    std::unique_ptr<TMiniTaschenrechner> MiniTaschenrechner;
    std::unique_ptr<TVersionshistory> Versionshistory;
    std::unique_ptr<TMehrZahlenRechner> MehrZahlenRechner;
    std::unique_ptr<TAnalytischeGeometrie> AnalytischeGeometrie;
    std::unique_ptr<TNaeherung> Naeherung;
    std::unique_ptr<TIntegralrechnung> Integralrechnung;
    std::unique_ptr<TGeraden> Geraden;
    std::unique_ptr<TDreiecksberechnung> Dreiecksberechnung;
    std::unique_ptr<TKreisberechnung> Kreisberechnung;
    std::unique_ptr<TOptionen> Optionen;
    std::unique_ptr<TLinearEins> LinearEins;
    std::unique_ptr<TPolynom> Polynom;
};

/*
 * Creates every window of the program once, in member order. The main window comes first and gets
 * a reference back to the set so its menu can reach the others. The set owns all windows and
 * destroys them together.
 */
#include "WindowSet.h"

#include "mBruchrechner.h"
#include "mDreiecksberechnung.h"
#include "mGGT.h"
#include "mGeraden.h"
#include "mIntegral.h"
#include "mKreisberechnung.h"
#include "mLinearEins.h"
#include "mMehrZahlenRechner.h"
#include "mMiniTaschenrechner.h"
#include "mNaeherung.h"
#include "mNumirex.h"
#include "mNumirexAbout.h"
#include "mOptionen.h"
#include "mPQFormel.h"
#include "mPolynom.h"
#include "mRechtecksberechnung.h"
#include "mVektor.h"
#include "mVektorProdukt.h"
#include "mVersionshistory.h"

// The main window receives *this while the set is still being built, so it may only store the
// reference. The other pointers stay null until their own initialisers run; the menu uses them
// only later, on clicks.
WindowSet::WindowSet()
    : Numirex(std::make_unique<TNumirex>(*this)),
      AboutBox(std::make_unique<TAboutBox>()),
      VektorProdukt(std::make_unique<TVektorProdukt>()),
      pqFormel(std::make_unique<TpqFormel>()),
      FrmBruchrechner(std::make_unique<TFrmBruchrechner>()),
      GGT(std::make_unique<TGGT>()),
      Vierecksberechnung(std::make_unique<TVierecksberechnung>()),
      MiniTaschenrechner(std::make_unique<TMiniTaschenrechner>()),
      Versionshistory(std::make_unique<TVersionshistory>()),
      MehrZahlenRechner(std::make_unique<TMehrZahlenRechner>()),
      AnalytischeGeometrie(std::make_unique<TAnalytischeGeometrie>()),
      Naeherung(std::make_unique<TNaeherung>()),
      Integralrechnung(std::make_unique<TIntegralrechnung>()),
      Geraden(std::make_unique<TGeraden>()),
      Dreiecksberechnung(std::make_unique<TDreiecksberechnung>()),
      Kreisberechnung(std::make_unique<TKreisberechnung>()),
      Optionen(std::make_unique<TOptionen>()),
      LinearEins(std::make_unique<TLinearEins>()),
      Polynom(std::make_unique<TPolynom>())
{
}

// Defined here, where all window types are complete, because unique_ptr needs the full type to
// delete. Members are destroyed in reverse order, so the main window goes last.
WindowSet::~WindowSet() = default;

/*
 * Builds the pq window's labels, edits and button at fixed positions, with 5 and 6 preset as p and
 * q. On Berechnen it parses both edits, solves through solvePq and writes the verdict and the
 * roots back. Closing the window resets the shared status line to Bereit.
 */
#include "mPQFormel.h"

#include "Application.h"
#include "Checked.h"
#include "NumText.h"
#include "PQFormel.h"

using forms::FontStyle;

TpqFormel::TpqFormel() : Form("pqFormel", "Numirex - pq Formel", 296, 303)
{
    QWidget* b = body();
    Label1 = new forms::Label(b, "Label1", {8, 8, 267, 32}, "X² + p      x + q      = 0", FontStyle::arial(27));
    Label2 = new forms::Label(b, "Label2", {8, 48, 58, 32}, "X² + ", FontStyle::arial(27));
    edP = new forms::Edit(b, "edP", {72, 56, 49, 21}, "5");
    Label3 = new forms::Label(b, "Label3", {128, 48, 44, 32}, "x + ", FontStyle::arial(27));
    edQ = new forms::Edit(b, "edQ", {176, 56, 49, 21}, "6");
    Label4 = new forms::Label(b, "Label4", {236, 48, 39, 32}, "= 0", FontStyle::arial(27));
    btStart = new forms::Button(b, "btStart", {8, 88, 273, 33}, "Berechnen");
    Label5 = new forms::Label(b, "Label5", {8, 136, 51, 32}, "x1 =", FontStyle::arial(27));
    edZahl1 = new forms::Edit(b, "edZahl1", {64, 144, 217, 21});
    Label6 = new forms::Label(b, "Label6", {8, 176, 51, 32}, "x2 =", FontStyle::arial(27));
    edZahl2 = new forms::Edit(b, "edZahl2", {64, 184, 217, 21});
    Label7 = new forms::Label(b, "Label7", {8, 224, 103, 22}, "Kommentar:", FontStyle::arial(19));
    edComment = new forms::Edit(b, "edComment", {8, 248, 273, 21});

    setTabOrder({btStart, edZahl1, edZahl2, edP, edQ, edComment});
    btStart->OnClick = [this] { btStartClick(); };
    OnClose = [this] { onclose(); };
}

// The result edits are cleared first, so if parsing or solving throws, no roots from the previous
// run remain; the comment edit then keeps its old text.
void TpqFormel::btStartClick()
{
    edZahl1->setText("");
    edZahl2->setText("");
    const double p = checked::toDouble(TextToReal(edP->text()));
    const double q = checked::toDouble(TextToReal(edQ->text()));
    const PqSolution solution = solvePq(p, q);
    edComment->setText(pqVerdictText(solution.verdict));
    if (solution.verdict == PqVerdict::TwoSolutions) {
        edZahl1->setText(RealToText(solution.x1));
        edZahl2->setText(RealToText(solution.x2));
    }
    // With one solution only x1 is filled; x2 stays empty, as both do when there is no solution.
    if (solution.verdict == PqVerdict::OneSolution)
        edZahl1->setText(RealToText(solution.x1));
}

// The menu set the main status line to "pq Formel..." when opening this window; this puts it back.
void TpqFormel::onclose()
{
    forms::application().setStatusText("Bereit.");
}

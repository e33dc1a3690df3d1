#pragma once

#include "Controls.h"
#include "Form.h"

// The pq formula window: solves x² + p·x + q = 0 and names the number of solutions.
class TpqFormel : public forms::Form {
    Q_OBJECT
public:
    TpqFormel();

    forms::Label* Label1;
    forms::Label* Label2;
    forms::Edit* edP;
    forms::Label* Label3;
    forms::Edit* edQ;
    forms::Label* Label4;
    forms::Button* btStart;
    forms::Label* Label5;
    forms::Edit* edZahl1;
    forms::Label* Label6;
    forms::Edit* edZahl2;
    forms::Label* Label7;
    forms::Edit* edComment;

    void btStartClick();
    void onclose();
};

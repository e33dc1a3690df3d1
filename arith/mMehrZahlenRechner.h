#pragma once

#include "Form.h"

// The window "Numirex - MehrZahlenRechner"; its controls and calculation are not built yet.
class TMehrZahlenRechner : public forms::Form {
    Q_OBJECT
public:
    TMehrZahlenRechner();
};

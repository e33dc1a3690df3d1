#pragma once

#include "Form.h"

// The window "Numirex - Lineare Gleichungssysteme - Mit einer Variable"; its controls and calculation are not built yet.
class TLinearEins : public forms::Form {
    Q_OBJECT
public:
    TLinearEins();
};

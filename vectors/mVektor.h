#pragma once

#include "Form.h"

// The window "Numirex - Analytische Geometrie - Ebenen"; its controls and calculation are not built yet.
class TAnalytischeGeometrie : public forms::Form {
    Q_OBJECT
public:
    TAnalytischeGeometrie();
};

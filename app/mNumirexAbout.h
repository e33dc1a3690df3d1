#pragma once

#include "Form.h"

// The window "Über Numirex..."; its controls and calculation are not built yet.
class TAboutBox : public forms::Form {
    Q_OBJECT
public:
    TAboutBox();
};

#include "screens/masters/TE2010.h"

#include "core/shell/screenregistry.h"

TALVORIN_REGISTER_SCREEN(TfTE2010);

TfTE2010::TfTE2010(QWidget *owner) : TfTE1010(owner, GuideKind()) {}

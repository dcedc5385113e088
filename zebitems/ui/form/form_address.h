#pragma once

#include "zebitems/model/text/address_text.h"

class ZEBRecView;

/// The label of the address as it stands in an open form, saved or not. A part that the form has no control
/// for comes from its parent form, and so do the name lines that its check boxes choose.
ZEBString MakeAddressText(ZEBRecView& view);

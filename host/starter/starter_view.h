#pragma once

#include <QJsonValue>

class AItemViewItem;
class StarterNames;

/// Gives a new view or report the size and controls that `json` describes. Its type must be stored already.
void FillStarterView(AItemViewItem& view, const QJsonValue& json, StarterNames& names);

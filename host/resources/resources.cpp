#include "host/resources/resources.h"

void RegisterHostResources() {
    AddPictureResources();
    AddRecordMenuResources();
}

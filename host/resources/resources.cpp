#include "host/resources/resources.h"

void RegisterHostResources() {
    AddFolderResources();
    AddPictureResources();
    AddRecordMenuResources();
    AddSystemFormResources();
}

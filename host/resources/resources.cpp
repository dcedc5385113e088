/*
 * Calls each topic's function in turn, starting with the folders.
 */
#include "host/resources/resources.h"

void RegisterHostResources() {
    AddFolderResources();
    AddFindingResources();
    AddPictureResources();
    AddRecordMenuResources();
    AddSystemFormResources();
}

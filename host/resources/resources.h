#pragma once

/// Adds every dialog, menu and picture of the program to the framework. Call it after making the application
/// object; calling it again does no harm.
void RegisterHostResources();

// One file per topic.
void AddFolderResources();
void AddFindingResources();
void AddPictureResources();
void AddRecordMenuResources();
void AddSystemFormResources();

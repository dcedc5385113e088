/*
 * Fixes the numbers of the built-in records, which code uses as constants instead of looking the
 * records up. The number of a definition record is also the type it defines, so one constant
 * serves for both. From 1 to 32 a type is odd and its view is the next number; folders run from 33
 * to 50. Stored records refer to these numbers, so they must not be moved.
 */
#pragma once

#include "zebprog/core/numbers.h"

// The records that every database starts with: the system types, each followed by its view, then the
// built-in folders.

inline constexpr RecNum anyType = 0;
// The type of the definition records themselves: LoadItemDef() fetches a user's type through this
// definition.
inline constexpr RecNum itemDefType = 1;
inline constexpr RecNum itemDefView = 2;
inline constexpr RecNum itemViewType = 3;
inline constexpr RecNum itemViewView = 4;
inline constexpr RecNum folderType = 5;
inline constexpr RecNum folderView = 6;
inline constexpr RecNum reservedType = 7;
inline constexpr RecNum reservedView = 8;
inline constexpr RecNum reportType = 9;
inline constexpr RecNum reportView = 10;
inline constexpr RecNum searchType = 11;
inline constexpr RecNum searchView = 12;
inline constexpr RecNum indexType = 13;
inline constexpr RecNum indexView = 14;
inline constexpr RecNum linkType = 15;
inline constexpr RecNum linkView = 16;
// From here on an odd number no longer means a built-in type: apart from userType, these types get
// their definitions from their records.
inline constexpr RecNum showLinksType = 17;
inline constexpr RecNum showLinksView = 18;
inline constexpr RecNum linkExistingType = 19;
inline constexpr RecNum linkExistingView = 20;
inline constexpr RecNum userType = 21;
inline constexpr RecNum userView = 22;
inline constexpr RecNum moduleType = 23;
inline constexpr RecNum moduleView = 24;
inline constexpr RecNum searchResultsListType = 25;
inline constexpr RecNum searchResultsListView = 26;
inline constexpr RecNum findAnyType = 27;
inline constexpr RecNum findAnyView = 28;
inline constexpr RecNum findRecNumType = 29;
inline constexpr RecNum findRecNumView = 30;
inline constexpr RecNum showRelatedViewsType = 31;
inline constexpr RecNum showRelatedViewsView = 32;
// The pairs of type and view end here, so 33 is a folder although it is odd.
inline constexpr RecNum mainFolderNum = 33;
inline constexpr RecNum maintenanceFolderNum = 34;
inline constexpr RecNum advancedMaintFolderNum = 35;
inline constexpr RecNum newItemFolderNum = 36;
inline constexpr RecNum newItemSystemItemsFolderNum = 37;
inline constexpr RecNum newItemSubItemsFolderNum = 38;
inline constexpr RecNum findItemFolderNum = 39;
inline constexpr RecNum searchResultsFolderNum = 40;
inline constexpr RecNum designFolderNum = 41;
inline constexpr RecNum designSearchWindowsFolderNum = 42;
inline constexpr RecNum designSystemItemsFolderNum = 43;
inline constexpr RecNum designSubItemsFolderNum = 44;
inline constexpr RecNum designReportsFolderNum = 45;
inline constexpr RecNum designPrintWindowsFolderNum = 46;
inline constexpr RecNum reportsFolderNum = 47;
inline constexpr RecNum dataFolderNum = 48;
inline constexpr RecNum startupFolderNum = 49;
inline constexpr RecNum jumpListFolderNum = 50;
inline constexpr RecNum reserved51 = 51;
inline constexpr RecNum reserved52 = 52;
inline constexpr RecNum reserved53 = 53;
inline constexpr RecNum reserved54 = 54;
inline constexpr RecNum reserved55 = 55;
inline constexpr RecNum reserved56 = 56;

/// Whether the program itself defines the type, whatever its definition record says.
constexpr bool IsBuiltInType(RecType type) {
    // 0 and 21 are named because the rule for odd numbers up to 15 misses them. So 13 is built in,
    // while 14 is a view and 17 lies above the limit. LoadItemDef() gives null for a built-in
    // type, so the program must construct its definition.
    return type == anyType || type == userType || (type <= linkType && type % 2 == 1);
}

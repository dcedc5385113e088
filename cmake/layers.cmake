# A layer is a folder of sources compiled against only what it may depend on.

# Parsing Qt's headers is most of the compile time, so each kind of layer shares one precompiled set.
function(add_precompiled_headers)
    set(plain <QByteArray> <QDateTime> <QString> <QStringList> <algorithm> <atomic> <functional> <map>
              <memory> <mutex> <optional> <span> <unordered_map> <variant> <vector>)
    set(widgets ${plain} <QApplication> <QBoxLayout> <QCheckBox> <QComboBox> <QDialog> <QLabel> <QLineEdit>
                <QMainWindow> <QMenu> <QPointer> <QPushButton> <QTreeView> <QtEvents>)
    add_header_set(plain_headers "Qt6::Core" ${plain})
    add_header_set(widget_headers "Qt6::Widgets" ${widgets})
    set(TALLYBOX_WIDGET_HEADERS ${widgets} PARENT_SCOPE)
endfunction()

function(add_header_set name libraries)
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/empty.cpp CONTENT "")
    add_library(${name} OBJECT EXCLUDE_FROM_ALL ${PROJECT_BINARY_DIR}/empty.cpp)
    target_link_libraries(${name} PRIVATE ${libraries})
    target_precompile_headers(${name} PRIVATE ${ARGN})
endfunction()

# add_layer(NAME FOLDER HEADER_SET LIBRARY...) compiles every source below FOLDER.
function(add_layer name folder headers)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    add_library(${name} OBJECT ${PROJECT_BINARY_DIR}/empty.cpp ${sources})
    target_link_libraries(${name} PUBLIC ${ARGN})
    target_precompile_headers(${name} REUSE_FROM ${headers})
endfunction()

# A module that is loaded by name is unloaded after each call. The compiler marks some of the variables that
# inline code defines as unique in the whole process, and the system never unloads a library that holds one;
# as ordinary weak symbols they bind to the program's copy where it has one, and otherwise stay the module's.
# clang-tidy reads the same compile commands, and clang knows no such option.
function(make_unloadable)
    if(TALLYBOX_LINT)
        return()
    endif()
    foreach(layer IN LISTS ARGN)
        target_compile_options(${layer} PRIVATE -fno-gnu-unique)
    endforeach()
endfunction()

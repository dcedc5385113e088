/*
 * Makes the newest program object the current one until that object is destroyed.
 */
#include "zebprog/core/program.h"

namespace {

ZEBProgram* currentProgram = nullptr;

}  // namespace

ZEBProgram::ZEBProgram() {
    currentProgram = this;
}

ZEBProgram::~ZEBProgram() {
    if (currentProgram == this) currentProgram = nullptr;
}

ZEBProgram* ZEBProgram::current() {
    return currentProgram;
}

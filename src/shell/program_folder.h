#pragma once
// The program folder lives with the platform layer, so that the grade files of the model find
// their first folder there too.
#include "platform/program_folder.h"

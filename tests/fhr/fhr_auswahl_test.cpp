// The judge of a selection and the search for the best one.

#include "fhr_fixture.h"

namespace fhrtest {
namespace {

} // namespace
} // namespace fhrtest

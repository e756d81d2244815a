/*
 * Names each parameterised case from its table and lock kind.
 */
#include "tests/support/LockHolder.h"

std::string heldTableName(const testing::TestParamInfo<HeldTable> &info)
{
    return std::string(info.param.table) + '_' + lockKindName(info.param.kind);
}

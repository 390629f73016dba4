/*
 * Numbers objects from 1 upward and ties each to a token that its destructor clears.
 */
#include "engine/scene/Object.h"

namespace holm {

namespace {
uint64_t g_nextInstanceId = 1;
}

Object::Object() : _life(std::make_shared<LifeToken>()), _instanceId(g_nextInstanceId++) { _life->object = this; }

Object::~Object() { _life->object = nullptr; }

}  // namespace holm

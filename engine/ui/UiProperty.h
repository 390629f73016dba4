#pragma once
// Registers a template field read and cloned through a widget's getter and setter, so setting it
// from a template marks the widget for rebuilding exactly as code does.
#include <type_traits>

#include "engine/scene/ComponentRegistry.h"

namespace holm::ui {

template <typename V, typename T, typename Getter, typename Setter>
void UiProperty(ComponentTypeBuilder<T>& t, const char* name, Getter get, Setter set) {
  t.template Property<V>(
      name, [get](const T& o) { return V((o.*get)()); }, [set](T& o, const V& v) { (o.*set)(v); });
}

}  // namespace holm::ui

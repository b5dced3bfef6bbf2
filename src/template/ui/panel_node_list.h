#pragma once

#include "base/type_info.h"

// Lets a panel's data class list its nodes once, by kind:
//
//     #define SHOP_NODES(NODES) NODES(Ui::UiDataStorageNodeButton, buyButton, closeButton) NODES(...)
//
// `SHOP_NODES(DECLARE_NODES)` in the class makes the fields. `SHOP_NODES(DESCRIBE_NODES)` in its `Describe`, whose
// parameter must be called `type`, describes them; each is made when content leaves it out.

#define DECLARE_NODES(Kind, ...) ::Base::Shared<Kind> __VA_ARGS__;
#define DESCRIBE_NODES(Kind, ...) NODES_RESCAN_128(DESCRIBE_EACH_NODE(__VA_ARGS__))

#define DESCRIBE_EACH_NODE(name, ...)                                                   \
    type.Field(#name, &decltype(::Template::DescribedBy(type))::name).MadeWhenAbsent(); \
    __VA_OPT__(DESCRIBE_NEXT_NODE NODES_PARENTHESES(__VA_ARGS__))
#define DESCRIBE_NEXT_NODE() DESCRIBE_EACH_NODE
#define NODES_PARENTHESES ()

// A macro cannot call itself, so each scan of the text takes one more name off the list.
#define NODES_RESCAN_128(...) NODES_RESCAN_32(NODES_RESCAN_32(NODES_RESCAN_32(NODES_RESCAN_32(__VA_ARGS__))))
#define NODES_RESCAN_32(...) NODES_RESCAN_8(NODES_RESCAN_8(NODES_RESCAN_8(NODES_RESCAN_8(__VA_ARGS__))))
#define NODES_RESCAN_8(...) NODES_RESCAN_2(NODES_RESCAN_2(NODES_RESCAN_2(NODES_RESCAN_2(__VA_ARGS__))))
#define NODES_RESCAN_2(...) NODES_RESCAN_1(__VA_ARGS__)
#define NODES_RESCAN_1(...) __VA_ARGS__

namespace Template {

template <class T>
T DescribedBy(const Base::Reflect<T>&);

}

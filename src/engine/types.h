// The descriptions of the engine's folders.
#pragma once

namespace reflect {
class Registry;
}

namespace engine {

void DescribeContent(reflect::Registry& types);
void DescribeLua(reflect::Registry& types);
void DescribeRender(reflect::Registry& types);
void DescribeScene(reflect::Registry& types);
void DescribeSystem(reflect::Registry& types);

}  // namespace engine

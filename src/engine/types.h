// The descriptions of the engine's folders.
#pragma once

namespace reflect {
// Declared without a definition, which is enough for the reference parameters below and spares the
// files that include this one the registry's own header.
class Registry;
}

namespace engine {

void DescribeAnimation(reflect::Registry& types);
void DescribeAudio(reflect::Registry& types);
void DescribeContent(reflect::Registry& types);
void DescribeHttp(reflect::Registry& types);
void DescribeInput(reflect::Registry& types);
void DescribeLua(reflect::Registry& types);
void DescribeRender(reflect::Registry& types);
void DescribeScene(reflect::Registry& types);
void DescribeSystem(reflect::Registry& types);
void DescribeUI(reflect::Registry& types);

}  // namespace engine

#pragma once
// The widget gallery (build index 90): every engine widget and world drawable on one screen, with
// Vietnamese text, rich-text colours, a radial fill and the tutorial spotlight, for screenshots.
// A small script moves it on over time: the spotlight closes in on the play button during the first
// two seconds, and the drop-down opens at 2.5 s.
namespace engine {
class Runtime;
}

namespace idlefort::app {

void BuildGallery(engine::Runtime& rt);

}  // namespace idlefort::app

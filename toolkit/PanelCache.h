// Readout fields that draw their sunken panel from a picture. The style
// draws a line edit's panel as an antialiased rounded rectangle, the
// largest part of repainting a readout whose number changed; every readout
// of a size and state has the same panel, so each is drawn once.
#pragma once

class QWidget;

namespace aurivel::toolkit {

// Gives every line edit under `root` the caching style (idempotent).
void CachePanels(QWidget* root);

}  // namespace aurivel::toolkit

#pragma once
// A pane beside the file list of Qt's own file dialog that shows the picture under the
// cursor, scaled down, with its size in pixels.

class QFileDialog;

// Works on a dialog that does not use the system's native dialog.
void addPicturePreview(QFileDialog &dialog);

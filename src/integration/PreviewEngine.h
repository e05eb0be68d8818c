#pragma once
// What the preview needs of a web engine. The engine lives in a module of its own
// (libvynpreview.so) that is loaded the first time a page is previewed: linked into the
// program, its libraries alone would cost every start-up time and tens of megabytes.

#include <QUrl>

class QWidget;

class PreviewEngine {
public:
    virtual ~PreviewEngine() = default;
    // The view; it belongs to the parent given when the engine was made.
    virtual QWidget *widget() = 0;
    virtual void load(const QUrl &url) = 0;
    virtual void reload() = 0;
    virtual void back() = 0;
    virtual void forward() = 0;
    virtual QUrl url() const = 0;
};

// The module's one entry point, by this name: makes the engine's view inside parent.
using CreatePreviewEngineFunction = PreviewEngine *(*)(QWidget *parent);
inline constexpr char CreatePreviewEngineName[] = "vynCreatePreviewEngine";

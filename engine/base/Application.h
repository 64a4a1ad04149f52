#pragma once

namespace engine {

// The context attributes an application asks for before its view exists.
struct GLContextAttrs {
    int redBits = 8;
    int greenBits = 8;
    int blueBits = 8;
    int alphaBits = 8;
    int depthBits = 24;
    int stencilBits = 8;
};

// The application object the host drives: launch, background, foreground. One
// exists at a time; the host (or the phone's entry hook) creates it.
class Application {
public:
    Application();
    virtual ~Application();
    static Application* getInstance();

    // Returns false when the launch failed.
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
    // Called before the view exists, to ask for its context attributes.
    virtual void initGLContextAttrs() {}

    static void setGLContextAttrs(const GLContextAttrs& attrs);
    static GLContextAttrs getGLContextAttrs();
};

}  // namespace engine

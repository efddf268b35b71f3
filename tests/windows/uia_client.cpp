// What a Windows screen reader is given by keb.exe, read from another process through UI
// Automation's client, as NVDA and Narrator read it: the flat API for the tree, the COM client
// for events. The commands run in order:
//   tree               every element of the quiz window, one line each:
//                      node <TAB> depth <TAB> control type <TAB> enabled (0/1) <TAB> name
//   focus-until FILE   each focus change as it comes, "focus <TAB> control type <TAB> name",
//                      until FILE exists; "following" once the handler is in place
//   patterns           what asking the window for a control pattern answers, each way:
//                      pattern <TAB> way <TAB> HRESULT
// Names and texts are written in UTF-8. A command that cannot be done writes "error <TAB>" and
// why, and the program ends with status 1.
//   keb_uia_client.exe COMMAND [ARGUMENT] [COMMAND [ARGUMENT]...]

// clang-format off
#include <windows.h>
#include <ole2.h>
#include <shellapi.h>
#include <uiautomationclient.h>
#include <uiautomationcoreapi.h>
// clang-format on

#include <cstdio>
#include <mutex>
#include <string>
#include <vector>

namespace {

const CLSID kCUIAutomation = {
    0xff48dba4, 0x60ef, 0x4201, {0xaa, 0x87, 0x54, 0x10, 0x3e, 0xef, 0x59, 0x4e}};
const wchar_t kTitle[] = L"www.keb.example KEB";

std::mutex printing;

std::string utf8(const wchar_t* text) {
    if (!text || !*text) {
        return {};
    }
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, out.data(), size, nullptr, nullptr);
    out.resize(static_cast<size_t>(size - 1));
    return out;
}

std::wstring wide(const char* text) {
    const int size = MultiByteToWideChar(CP_UTF8, 0, text, -1, nullptr, 0);
    std::wstring out(static_cast<size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text, -1, out.data(), size);
    out.resize(static_cast<size_t>(size - 1));
    return out;
}

std::string hex(HRESULT result) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%08lx", static_cast<unsigned long>(result));
    return text;
}

void say(const std::string& line) {
    std::lock_guard<std::mutex> lock(printing);
    std::fputs((line + "\n").c_str(), stdout);
    std::fflush(stdout);
}

template <class T> struct Ref {
    T* p = nullptr;
    Ref() = default;
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    ~Ref() {
        if (p) {
            p->Release();
        }
    }
    T** put() { return &p; }
    T* operator->() const { return p; }
    explicit operator bool() const { return p != nullptr; }
};

std::string nameOf(IUIAutomationElement* element) {
    BSTR name = nullptr;
    std::string out;
    if (SUCCEEDED(element->get_CurrentName(&name)) && name) {
        out = utf8(name);
        SysFreeString(name);
    }
    return out;
}

int typeOf(IUIAutomationElement* element) {
    CONTROLTYPEID type = 0;
    element->get_CurrentControlType(&type);
    return type;
}

// The tree as the flat API gives it, with each node's control type, enabled state and name: Wine
// implements the flat API's property reads where the COM client's for the enabled state are
// stubs.
class FlatTree {
public:
    explicit FlatTree(HWND window) {
        all_.ConditionType = ConditionType_True;
        request_ = {&all_, TreeScope_Element, nullptr, 0, nullptr, 0, AutomationElementMode_Full};
        HUIANODE root = nullptr;
        if (SUCCEEDED(UiaNodeFromHandle(window, &root)) && root) {
            visit(root, 0);
        }
    }

private:
    static std::string text(HUIANODE node, PROPERTYID id) {
        VARIANT value;
        VariantInit(&value);
        UiaGetPropertyValue(node, id, &value);
        std::string out;
        if (value.vt == VT_BSTR) {
            out = utf8(value.bstrVal);
        } else if (value.vt == VT_I4) {
            out = std::to_string(value.lVal);
        } else if (value.vt == VT_BOOL) {
            out = value.boolVal != VARIANT_FALSE ? "1" : "0";
        }
        VariantClear(&value);
        return out;
    }

    // The node in a direction from the given one, or none; the given one is released.
    HUIANODE go(HUIANODE from, NavigateDirection direction) {
        SAFEARRAY* data = nullptr;
        BSTR structure = nullptr;
        HUIANODE to = nullptr;
        if (SUCCEEDED(UiaNavigate(from, direction, &all_, &request_, &data, &structure)) && data) {
            LONG at[2] = {0, 0};
            VARIANT node;
            VariantInit(&node);
            if (SUCCEEDED(SafeArrayGetElement(data, at, &node))) {
                UiaHUiaNodeFromVariant(&node, &to);
            }
            // The array holds the node's reference: the node is kept, not its variant.
            SafeArrayDestroy(data);
        }
        SysFreeString(structure);
        if (direction == NavigateDirection_NextSibling) {
            UiaNodeRelease(from);
        }
        return to;
    }

    void visit(HUIANODE node, int depth) {
        say("node\t" + std::to_string(depth) + "\t" + text(node, UIA_ControlTypePropertyId) + "\t" +
            text(node, UIA_IsEnabledPropertyId) + "\t" + text(node, UIA_NamePropertyId));
        HUIANODE child = go(node, NavigateDirection_FirstChild);
        while (child) {
            visit(child, depth + 1);
            child = go(child, NavigateDirection_NextSibling);
        }
        if (depth == 0) {
            UiaNodeRelease(node);
        }
    }

    UiaCondition all_{};
    UiaCacheRequest request_{};
};

HWND quizWindow() {
    HWND found = nullptr;
    for (int tries = 0; tries < 600 && !found; ++tries) {
        EnumWindows(
            [](HWND hwnd, LPARAM into) -> BOOL {
                wchar_t title[256] = {};
                GetWindowTextW(hwnd, title, 256);
                if (IsWindowVisible(hwnd) && wcsncmp(title, kTitle, wcslen(kTitle)) == 0) {
                    *reinterpret_cast<HWND*>(into) = hwnd;
                    return FALSE;
                }
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&found));
        if (!found) {
            Sleep(100);
        }
    }
    return found;
}

// A COM object is ended through Release, never deleted through its interface, which for that
// reason has no virtual destructor.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"
class FocusFollower : public IUIAutomationFocusChangedEventHandler {
public:
    ULONG STDMETHODCALLTYPE AddRef() override { return 1; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** out) override {
        if (id == __uuidof(IUnknown) || id == __uuidof(IUIAutomationFocusChangedEventHandler)) {
            *out = static_cast<IUIAutomationFocusChangedEventHandler*>(this);
            return S_OK;
        }
        *out = nullptr;
        return E_NOINTERFACE;
    }
    HRESULT STDMETHODCALLTYPE HandleFocusChangedEvent(IUIAutomationElement* sender) override {
        say("focus\t" + std::to_string(typeOf(sender)) + "\t" + nameOf(sender));
        return S_OK;
    }
};
#pragma GCC diagnostic pop

class Client {
public:
    bool start() {
        if (FAILED(CoCreateInstance(kCUIAutomation, nullptr, CLSCTX_INPROC_SERVER,
                                    __uuidof(IUIAutomation),
                                    reinterpret_cast<void**>(ui_.put())))) {
            return fail("no UI Automation client");
        }
        hwnd_ = quizWindow();
        if (!hwnd_) {
            return fail("no quiz window");
        }
        if (FAILED(ui_->ElementFromHandle(hwnd_, window_.put())) || !window_) {
            return fail("the quiz window has no element");
        }
        return true;
    }

    bool run(const std::string& command, const char* argument) {
        if (command == "tree") {
            FlatTree tree(hwnd_);
            return true;
        }
        if (command == "patterns") {
            // The Invoke pattern as a screen reader would ask for it: current, current as its
            // interface, cached.
            Ref<IUnknown> current;
            say("pattern\tcurrent\t" +
                hex(window_->GetCurrentPattern(UIA_InvokePatternId, current.put())));
            Ref<IUIAutomationInvokePattern> as;
            say("pattern\tcurrent-as\t" +
                hex(window_->GetCurrentPatternAs(UIA_InvokePatternId,
                                                 __uuidof(IUIAutomationInvokePattern),
                                                 reinterpret_cast<void**>(as.put()))));
            Ref<IUIAutomationInvokePattern> cached;
            say("pattern\tcached-as\t" +
                hex(window_->GetCachedPatternAs(UIA_InvokePatternId,
                                                __uuidof(IUIAutomationInvokePattern),
                                                reinterpret_cast<void**>(cached.put()))));
            return true;
        }
        if (command == "focus-until" && argument) {
            FocusFollower follower;
            if (FAILED(ui_->AddFocusChangedEventHandler(nullptr, &follower))) {
                return fail("no focus events");
            }
            say("following");
            const std::wstring stop = wide(argument);
            while (GetFileAttributesW(stop.c_str()) == INVALID_FILE_ATTRIBUTES) {
                Sleep(50);
            }
            ui_->RemoveFocusChangedEventHandler(&follower);
            return true;
        }
        return fail("no command " + command);
    }

private:
    static bool fail(const std::string& why) {
        say("error\t" + why);
        return false;
    }

    HWND hwnd_ = nullptr;
    Ref<IUIAutomation> ui_;
    Ref<IUIAutomationElement> window_;
};

} // namespace

int main() {
    // The arguments as the command line gives them, Cyrillic included.
    int argc = 0;
    LPWSTR* wideArgs = CommandLineToArgvW(GetCommandLineW(), &argc);
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) {
        args.push_back(utf8(wideArgs[i]));
    }
    LocalFree(wideArgs);
    CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    int status = 0;
    {
        Client client;
        if (!client.start()) {
            status = 1;
        }
        for (size_t i = 0; status == 0 && i < args.size(); ++i) {
            const bool takes = args[i] == "focus-until";
            const char* argument = takes && i + 1 < args.size() ? args[i + 1].c_str() : nullptr;
            if (!client.run(args[i], argument)) {
                status = 1;
            }
            i += takes ? 1 : 0;
        }
    }
    CoUninitialize();
    return status;
}

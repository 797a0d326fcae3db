/*
 * Presents a window's client area to assistive technology as one line of text, through a
 * reference-counted IAccessible object. It answers for the name, value and role itself and
 * forwards the other accessibility calls to the system's standard object for the same window.
 * announce() stores a line and raises an event, and a client that hears it reads the line back
 * through get_accValue().
 */
#include "backends/win32/AccessibleField.h"

#include <utility>

namespace ui::win32 {

namespace {

// The type is checked first, as lVal means something only in a VT_I4 variant. Other child ids are
// refused by the getters answered here.
bool isSelf(const VARIANT& child) {
    return child.vt == VT_I4 && child.lVal == CHILDID_SELF;
}

// The caller owns the string and frees it. An empty text still gives an allocated, empty BSTR, so
// null can only mean that memory ran out.
HRESULT copyOut(const std::wstring& text, BSTR* out) {
    *out = ::SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
    return *out ? S_OK : E_OUTOFMEMORY;
}

}  // namespace

AccessibleField* AccessibleField::create(HWND window, std::wstring name) {
    IAccessible* client = nullptr;
    if (FAILED(::CreateStdAccessibleObject(window, OBJID_CLIENT, __uuidof(IAccessible),
                                           reinterpret_cast<void**>(&client)))) {
        return nullptr;
    }
    // The reference to the standard object passes to the new field, whose destructor gives it
    // back.
    return new AccessibleField(window, client, std::move(name));
}

AccessibleField::AccessibleField(HWND window, IAccessible* client, std::wstring name)
    : window_(window), client_(client), name_(std::move(name)) {}

AccessibleField::~AccessibleField() {
    client_->Release();
}

// The result is meant as the window's reply to WM_GETOBJECT, with `flags` that message's wParam.
// LresultFromObject takes its own references, so the caller's stays the caller's to release.
LRESULT AccessibleField::answer(WPARAM flags) {
    return ::LresultFromObject(__uuidof(IAccessible), flags, this);
}

void AccessibleField::announce(std::wstring line) {
    // Stored before the event goes out, so that a client asking at once gets the new line.
    line_ = std::move(line);
    ::NotifyWinEvent(EVENT_OBJECT_VALUECHANGE, window_, OBJID_CLIENT, CHILDID_SELF);
}

HRESULT AccessibleField::QueryInterface(REFIID id, void** object) {
    if (id == __uuidof(IUnknown) || id == __uuidof(IDispatch) || id == __uuidof(IAccessible)) {
        *object = static_cast<IAccessible*>(this);
        // Each pointer handed out carries a reference, which its receiver must release.
        AddRef();
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

ULONG AccessibleField::AddRef() {
    return ++references_;
}

ULONG AccessibleField::Release() {
    // Kept in a local, because references_ is gone once the object has deleted itself.
    const ULONG left = --references_;
    if (left == 0) {
        delete this;
    }
    return left;
}

// No type information is offered, so the late-bound IDispatch calls below are refused and clients
// must call the IAccessible methods directly.
HRESULT AccessibleField::GetTypeInfoCount(UINT* count) {
    *count = 0;
    return S_OK;
}
HRESULT AccessibleField::GetTypeInfo(UINT, LCID, ITypeInfo**) {
    return E_NOTIMPL;
}
HRESULT AccessibleField::GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) {
    return E_NOTIMPL;
}
HRESULT AccessibleField::Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                                UINT*) {
    return E_NOTIMPL;
}

HRESULT AccessibleField::get_accName(VARIANT child, BSTR* name) {
    return isSelf(child) ? copyOut(name_, name) : E_INVALIDARG;
}

HRESULT AccessibleField::get_accValue(VARIANT child, BSTR* value) {
    return isSelf(child) ? copyOut(line_, value) : E_INVALIDARG;
}

HRESULT AccessibleField::get_accRole(VARIANT child, VARIANT* role) {
    if (!isSelf(child)) {
        return E_INVALIDARG;
    }
    role->vt = VT_I4;
    // The standard object would report a client area here; static text fits an element whose value
    // is a line to read.
    role->lVal = ROLE_SYSTEM_STATICTEXT;
    return S_OK;
}

// From here on the standard object answers, so that place, state, focus and children follow the
// real window.
HRESULT AccessibleField::get_accParent(IDispatch** parent) {
    return client_->get_accParent(parent);
}
HRESULT AccessibleField::get_accChildCount(LONG* count) {
    return client_->get_accChildCount(count);
}
HRESULT AccessibleField::get_accChild(VARIANT child, IDispatch** dispatch) {
    return client_->get_accChild(child, dispatch);
}
HRESULT AccessibleField::get_accDescription(VARIANT child, BSTR* description) {
    return client_->get_accDescription(child, description);
}
HRESULT AccessibleField::get_accState(VARIANT child, VARIANT* state) {
    return client_->get_accState(child, state);
}
HRESULT AccessibleField::get_accHelp(VARIANT child, BSTR* help) {
    return client_->get_accHelp(child, help);
}
HRESULT AccessibleField::get_accHelpTopic(BSTR* file, VARIANT child, LONG* topic) {
    return client_->get_accHelpTopic(file, child, topic);
}
HRESULT AccessibleField::get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) {
    return client_->get_accKeyboardShortcut(child, shortcut);
}
HRESULT AccessibleField::get_accFocus(VARIANT* child) {
    return client_->get_accFocus(child);
}
HRESULT AccessibleField::get_accSelection(VARIANT* children) {
    return client_->get_accSelection(children);
}
HRESULT AccessibleField::get_accDefaultAction(VARIANT child, BSTR* action) {
    return client_->get_accDefaultAction(child, action);
}
HRESULT AccessibleField::accSelect(LONG flags, VARIANT child) {
    return client_->accSelect(flags, child);
}
HRESULT AccessibleField::accLocation(LONG* left, LONG* top, LONG* width, LONG* height,
                                     VARIANT child) {
    return client_->accLocation(left, top, width, height, child);
}
HRESULT AccessibleField::accNavigate(LONG direction, VARIANT start, VARIANT* end) {
    return client_->accNavigate(direction, start, end);
}
HRESULT AccessibleField::accHitTest(LONG left, LONG top, VARIANT* child) {
    return client_->accHitTest(left, top, child);
}
HRESULT AccessibleField::accDoDefaultAction(VARIANT child) {
    return client_->accDoDefaultAction(child);
}
// Setting a name or value goes to the standard object too, and leaves name_ and line_ as they are.
HRESULT AccessibleField::put_accName(VARIANT child, BSTR name) {
    return client_->put_accName(child, name);
}
HRESULT AccessibleField::put_accValue(VARIANT child, BSTR value) {
    return client_->put_accValue(child, value);
}

}  // namespace ui::win32

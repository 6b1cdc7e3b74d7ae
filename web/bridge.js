// The JavaScript side of web/bridge.h. Every text comes as its address and
// length in UTF-8, an element as its id ("" for the body). A setter leaves an
// element that shows the value already untouched. The game's three entries
// (main.cpp) are called from the listeners set here.
mergeInto(LibraryManager.library, {
  $tb: {
    event: null, // the event the game is handling
    text: function (at, length) { return UTF8ToString(at, length); },
    byId: function (at, length) {
      return length ? document.getElementById(UTF8ToString(at, length)) : document.body;
    },
    set: function (element, name, value) {
      if (element[name] !== value) element[name] = value;
    },
  },
  tb_title__deps: ['$tb'],
  tb_title: function (text, length) { tb.set(document, 'title', tb.text(text, length)); },
  tb_text__deps: ['$tb'],
  tb_text: function (id, idLength, text, length) {
    tb.set(tb.byId(id, idLength), 'textContent', tb.text(text, length));
  },
  tb_markup__deps: ['$tb'],
  tb_markup: function (id, idLength, html, length) {
    tb.set(tb.byId(id, idLength), 'innerHTML', tb.text(html, length));
  },
  tb_hidden__deps: ['$tb'],
  tb_hidden: function (id, idLength, hidden) { tb.set(tb.byId(id, idLength), 'hidden', !!hidden); },
  tb_disabled__deps: ['$tb'],
  tb_disabled: function (id, idLength, disabled) {
    tb.set(tb.byId(id, idLength), 'disabled', !!disabled);
  },
  tb_open__deps: ['$tb'],
  tb_open: function (id, idLength, open) { tb.set(tb.byId(id, idLength), 'open', !!open); },
  tb_is_open__deps: ['$tb'],
  tb_is_open: function (id, idLength) {
    var element = tb.byId(id, idLength);
    return element && element.open ? 1 : 0;
  },
  tb_attribute__deps: ['$tb'],
  tb_attribute: function (id, idLength, name, nameLength, value, valueLength) {
    var element = tb.byId(id, idLength), n = tb.text(name, nameLength), v = tb.text(value, valueLength);
    if (element.getAttribute(n) !== v) element.setAttribute(n, v);
  },
  tb_remove_attribute__deps: ['$tb'],
  tb_remove_attribute: function (id, idLength, name, nameLength) {
    tb.byId(id, idLength).removeAttribute(tb.text(name, nameLength));
  },
  tb_focus__deps: ['$tb'],
  tb_focus: function (id, idLength) {
    var element = idLength && tb.byId(id, idLength);
    if (element) element.focus();
  },
  tb_add__deps: ['$tb'],
  tb_add: function (parent, parentLength, before, beforeLength, id, idLength, html, length) {
    if (tb.byId(id, idLength)) return;
    if (beforeLength) tb.byId(before, beforeLength).insertAdjacentHTML('beforebegin', tb.text(html, length));
    else tb.byId(parent, parentLength).insertAdjacentHTML('beforeend', tb.text(html, length));
  },
  tb_remove__deps: ['$tb'],
  tb_remove: function (id, idLength) {
    var element = tb.byId(id, idLength);
    if (element) element.remove();
  },
  tb_show_modal__deps: ['$tb'],
  tb_show_modal: function (id, idLength) {
    var box = tb.byId(id, idLength);
    box.addEventListener('close', function () { box.remove(); });
    box.showModal();
  },
  tb_close__deps: ['$tb'],
  tb_close: function (id, idLength) { tb.byId(id, idLength).close(); },
  tb_on_click__deps: ['$tb'],
  tb_on_click: function (id, idLength, control) {
    tb.byId(id, idLength).addEventListener('click', function (event) {
      event.preventDefault();
      tb.event = event;
      _tessimo_click(control);
    });
  },
  tb_listen__deps: ['$tb'],
  tb_listen: function () {
    document.addEventListener('keydown', function (event) {
      tb.event = event;
      _tessimo_key(event.altKey | event.ctrlKey << 1 | event.metaKey << 2 | event.repeat << 3 |
                   event.isComposing << 4);
    }, true);
    document.addEventListener('pointerdown', function (event) {
      tb.event = event;
      _tessimo_pointer_down();
    }, true);
  },
  tb_consume__deps: ['$tb'],
  tb_consume: function () {
    tb.event.preventDefault();
    tb.event.stopPropagation();
  },
  tb_within__deps: ['$tb'],
  tb_within: function (id, idLength) {
    var element = tb.byId(id, idLength);
    return element && element.contains(tb.event.target) ? 1 : 0;
  },
  // 0 the key, 1 its code, 2 the id of the event's target, 3 of the focused element.
  tb_read__deps: ['$tb'],
  tb_read: function (which, out, size) {
    var e = tb.event, focused = document.activeElement;
    var text = [e && e.key, e && e.code, e && e.target.id, focused && focused.id][which] || '';
    if (out) stringToUTF8(text, out, size);
    return lengthBytesUTF8(text);
  },
});

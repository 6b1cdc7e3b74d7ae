// The JavaScript side of web/value.h: the values the C++ front end holds, in a
// table by slot. Slot 0 is undefined and slot 1 null, in every table and never
// freed; a freed slot is used again. An argument's slot is the callee's to
// free, or lent as -slot - 1. Names are string literals of the program, read
// once and then known by their address.
mergeInto(LibraryManager.library, {
  $tv: {
    values: [undefined, null],
    free: [],
    functions: [],
    names: {},
    name: function(address) {
      return tv.names[address] || (tv.names[address] = UTF8ToString(address));
    },
    put: function(value) {
      if (value === undefined) return 0;
      if (value === null) return 1;
      var slot = tv.free.length ? tv.free.pop() : tv.values.length;
      tv.values[slot] = value;
      return slot;
    },
    // A value passed: its own slot freed, a lent one left.
    take: function(slot) {
      if (slot < 0) return tv.values[-slot - 1];
      var value = tv.values[slot];
      _tv_free(slot);
      return value;
    },
    // The arguments a call passes, read from memory.
    takeAll: function(args, count) {
      var out = [];
      for (var i = 0; i < count; i++) out.push(tv.take(HEAP32[(args >> 2) + i]));
      return out;
    },
  },
  tv_global__deps: ['$tv'],
  tv_global: function(name) { return tv.put(globalThis[tv.name(name)]); },
  tv_string__deps: ['$tv'],
  tv_string: function(text, length) { return tv.put(UTF8ToString(text, length)); },
  tv_number__deps: ['$tv'],
  tv_number: function(number) { return tv.put(number); },
  tv_flag__deps: ['$tv'],
  tv_flag: function(flag) { return tv.put(flag !== 0); },
  tv_free__deps: ['$tv'],
  tv_free: function(slot) {
    if (slot > 1) {
      tv.values[slot] = undefined;
      tv.free.push(slot);
    }
  },
  tv_get__deps: ['$tv'],
  tv_get: function(slot, name) { return tv.put(tv.values[slot][tv.name(name)]); },
  tv_get_text__deps: ['$tv'],
  tv_get_text: function(slot, text, length) {
    return tv.put(tv.values[slot][UTF8ToString(text, length)]);
  },
  tv_set__deps: ['$tv', 'tv_free'],
  tv_set: function(slot, name, value) { tv.values[slot][tv.name(name)] = tv.take(value); },
  tv_set_flag__deps: ['$tv'],
  tv_set_flag: function(slot, name, flag) { tv.values[slot][tv.name(name)] = flag !== 0; },
  tv_set_number__deps: ['$tv'],
  tv_set_number: function(slot, name, number) { tv.values[slot][tv.name(name)] = number; },
  tv_set_text__deps: ['$tv'],
  tv_set_text: function(slot, name, text, length) {
    tv.values[slot][tv.name(name)] = UTF8ToString(text, length);
  },
  tv_call__deps: ['$tv', 'tv_free'],
  tv_call: function(slot, name, args, count) {
    var self = tv.values[slot];
    return tv.put(self[tv.name(name)].apply(self, tv.takeAll(args, count)));
  },
  tv_call_flag__deps: ['$tv', 'tv_free'],
  tv_call_flag: function(slot, name, args, count) {
    var self = tv.values[slot];
    return self[tv.name(name)].apply(self, tv.takeAll(args, count)) ? 1 : 0;
  },
  tv_apply__deps: ['$tv', 'tv_free'],
  tv_apply: function(slot, args, count) {
    return tv.put(tv.values[slot].apply(undefined, tv.takeAll(args, count)));
  },
  // A JavaScript function that calls the C++ function registered as `index`.
  tv_function__deps: ['$tv'],
  tv_function: function(index) {
    if (!tv.functions[index]) {
      tv.functions[index] = function(a0, a1, a2, a3) {
        _tv_invoke(index, arguments.length, tv.put(a0), tv.put(a1), tv.put(a2), tv.put(a3));
      };
    }
    return tv.put(tv.functions[index]);
  },
  tv_utf8_length__deps: ['$tv'],
  tv_utf8_length: function(slot) { return lengthBytesUTF8(String(tv.values[slot])); },
  tv_utf8_copy__deps: ['$tv'],
  tv_utf8_copy: function(slot, out, size) { stringToUTF8(String(tv.values[slot]), out, size); },
  tv_as_number__deps: ['$tv'],
  tv_as_number: function(slot) { return +tv.values[slot]; },
  tv_as_flag__deps: ['$tv'],
  tv_as_flag: function(slot) { return tv.values[slot] ? 1 : 0; },
  tv_same__deps: ['$tv'],
  tv_same: function(a, b) { return tv.values[a] === tv.values[b] ? 1 : 0; },
});

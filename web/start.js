// Starts the game as early as the page can: its WebAssembly is compiled while
// the browser reads the rest of the page (the game waits for the document);
// where the browser has no WebAssembly, or cannot run it, the page says so in
// one sentence. The page assembler (tools/make_page.py) fills in the
// sentence, Emscripten's runtime and where the WebAssembly comes from: inside
// the page, or a file of the site beside it.
(function () {
  var needs = "@NEEDS@";
  function parsed(then) {
    if (document.readyState == "loading") {
      addEventListener("DOMContentLoaded", then);
    } else {
      then();
    }
  }
  function without() {
    var game = document.getElementById("Form1");
    var line = document.createElement("p");
    line.id = "NeedsScript";
    line.className = "nogame large";
    line.textContent = needs;
    if (game) {
      game.replaceWith(line);
    } else {
      document.body.append(line);
    }
  }
  if (typeof WebAssembly != "object") {
    parsed(without);
    return;
  }
  // The document read, as a promise.
  var read = new Promise(function (resolve) { parsed(resolve); });
  // The game's instance, once the page is read and its WebAssembly (`bytes`,
  // a promise) is at hand: compiled there and then, so that the game takes
  // the window over in the same task, not in one that waits behind others.
  function instantiate(bytes, imports) {
    return Promise.all([bytes, read]).then(function (both) {
      var module = new WebAssembly.Module(both[0]);
      return {module: module, instance: new WebAssembly.Instance(module, imports)};
    }).catch(function (error) {
      if (error instanceof WebAssembly.CompileError || error instanceof WebAssembly.LinkError) {
        without();
      }
      throw error;
    });
  }
  // Style rules for later (the pictures the splash view does not show),
  // added once the page is read, so that they hold up neither it nor the game.
  var later = ["@LATER@"];
  parsed(function () {
    setTimeout(function () {
      var sheet = document.querySelector("style").sheet;
      later.forEach(function (rule) { sheet.insertRule(rule, sheet.cssRules.length); });
    });
  });
  function run(bytes) {
    var Module = {};
    // The runtime's one use of WebAssembly, instantiate(Module.wasm, imports), made this.
    var WebAssembly = {
      instantiate: function (wasm, imports) { return instantiate(bytes, imports); }
    };
    /*@RUNTIME@*/
  }
  /*@WASM@*/
})();

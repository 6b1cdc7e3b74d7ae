// Starts the game once its WebAssembly is at hand, or says in one sentence
// what the browser lacks. The page assembler (tools/make_page.py) fills in
// the sentence, Emscripten's runtime and where the WebAssembly comes from:
// inside the page, or a file of the site beside it.
(function () {
  var needs = "@NEEDS@";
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
    without();
    return;
  }
  addEventListener("unhandledrejection", function (event) {
    if (event.reason instanceof WebAssembly.CompileError ||
        event.reason instanceof WebAssembly.LinkError) {
      without();
    }
  });
  function run(wasm) {
    var Module = {wasm: wasm};
    /*@RUNTIME@*/
  }
  /*@WASM@*/
})();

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
  // The WebAssembly, compiled as it streams in from `response`.
  function instantiate(response, imports) {
    return response.then(function (answer) {
      if (WebAssembly.instantiateStreaming &&
          answer.headers.get("Content-Type") === "application/wasm") {
        return WebAssembly.instantiateStreaming(answer, imports);
      }
      return answer.arrayBuffer().then(function (bytes) { // a host that says otherwise
        return WebAssembly.instantiate(bytes, imports);
      });
    }).catch(function (error) {
      if (error instanceof WebAssembly.CompileError || error instanceof WebAssembly.LinkError) {
        parsed(without);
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
  function run(response) {
    var Module = {};
    // The runtime's one use of WebAssembly, instantiate(Module.wasm, imports), made this.
    var WebAssembly = {
      instantiate: function (wasm, imports) { return instantiate(response, imports); }
    };
    /*@RUNTIME@*/
  }
  /*@WASM@*/
})();

// The worker that keeps the game for offline play (service-worker.js), registered once the
// game shows, so that filling its cache does not slow the first start; its own script is
// always fetched from the server. A new release found meanwhile takes the worker over at
// once, while this page goes on with the release it loaded: the page offers the new one.

var OfflineWorker = {
  register() {
    if (!("serviceWorker" in navigator)) {
      return;
    }
    // Only a worker taking over from another is a new release: the first one takes over a
    // page that had none.
    const hadWorker = !!navigator.serviceWorker.controller;
    navigator.serviceWorker.addEventListener("controllerchange", () => {
      if (hadWorker) {
        this.offerNewRelease();
      }
    });
    document.addEventListener(
      "firstframe",
      () => {
        navigator.serviceWorker
          .register("service-worker.js", { updateViaCache: "none" })
          .catch((error) => console.warn("no offline play", error));
      },
      { once: true },
    );
    document.getElementById("take-new-release").addEventListener("click", () => location.reload());
  },

  offerNewRelease() {
    document.getElementById("new-release").hidden = false;
  },
};

OfflineWorker.register();

// The browser backend's modal boxes: a dialog over the page, closed by its button, Enter,
// Esc or its close box, and copied whole by Ctrl+C.

Object.assign(WebPage, {
  // Enter presses the box's one button and Esc cancels with it, wherever the focus is;
  // Ctrl+C copies the box's caption, text and button.
  boxKeyPressed(event) {
    const box = this.boxes[this.boxes.length - 1];
    if (event.key === "Enter" || event.key === "Escape") {
      event.preventDefault();
      box.shut();
    } else if ((event.ctrlKey || event.metaKey) && event.code === "KeyC") {
      event.preventDefault();
      this.copy(box.copied, box);
    }
  },

  // The clipboard's own interface needs a secure page (https or localhost); elsewhere the
  // older copy command serves, from inside the box, as the page behind it is inert.
  copy(text, box) {
    const byCommand = () => {
      const holder = document.createElement("textarea");
      holder.value = text;
      box.append(holder);
      holder.select();
      document.execCommand("copy");
      holder.remove();
    };
    if (navigator.clipboard && isSecureContext) {
      navigator.clipboard.writeText(text).catch(byCommand);
    } else {
      byCommand();
    }
  },

  // A modal box: the page behind it takes no input until OK, Enter, Esc or its close
  // box shuts it, and then has the focus back where it was; the game's loop runs on
  // meanwhile and hears of the closing last.
  openBox(error, caption, text, button, copied) {
    const id = this.nextBox++;
    const dialog = document.createElement("dialog");
    dialog.copied = copied;
    dialog.className = "box " + (error ? "error" : "information");
    const title = document.createElement("header");
    const titleText = document.createElement("span");
    titleText.textContent = caption;
    titleText.id = `box-${id}-caption`;
    const close = document.createElement("button");
    close.type = "button";
    close.className = "close";
    close.setAttribute("aria-label", "閉じる");
    close.title = "閉じる";
    close.textContent = "×";
    title.append(titleText, close);
    const body = document.createElement("div");
    body.className = "body";
    const icon = document.createElement("div");
    icon.className = "icon";
    icon.setAttribute("aria-hidden", "true");
    const message = document.createElement("p");
    message.textContent = text;
    message.id = `box-${id}-text`;
    // Named by its caption and described by its text, as a system's box is read out.
    dialog.setAttribute("aria-labelledby", titleText.id);
    dialog.setAttribute("aria-describedby", message.id);
    body.append(icon, message);
    const footer = document.createElement("footer");
    const ok = document.createElement("button");
    ok.type = "button";
    ok.className = "ok";
    ok.textContent = button;
    footer.append(ok);
    dialog.append(title, body, footer);
    const focusBefore = document.activeElement;
    // Shut at once, not when the browser's close event comes later: a key pressed
    // meanwhile belongs to the page again, and the focus it moves stays moved.
    let shut = false;
    dialog.shut = () => {
      if (shut) {
        return;
      }
      shut = true;
      dialog.close();
      dialog.remove();
      if (focusBefore && focusBefore.isConnected) {
        focusBefore.focus();
      }
      this.boxes.splice(this.boxes.indexOf(dialog), 1);
      this.enqueue([this.boxClosed, id, 0, 0]);
    };
    ok.addEventListener("click", dialog.shut);
    close.addEventListener("click", dialog.shut);
    // Closed by the browser itself.
    dialog.addEventListener("close", dialog.shut);
    this.closeDropDown();
    document.body.append(dialog);
    this.boxes.push(dialog);
    dialog.showModal();
    ok.focus();
    return id;
  },
});

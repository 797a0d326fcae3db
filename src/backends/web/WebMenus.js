// The browser backend's menu bar: buttons for the game's menus, their drop-downs and
// their access keys, each choice queued for the game's loop.

Object.assign(WebPage, {
  // Captions mark their access key with "&"; the letter is shown underlined.
  captionElement(caption) {
    const element = document.createElement("span");
    const at = caption.indexOf("&");
    if (at < 0 || at + 1 >= caption.length) {
      element.textContent = caption.replace("&", "");
      return { element, key: null };
    }
    const key = caption[at + 1];
    const underlined = document.createElement("u");
    underlined.textContent = key;
    element.append(caption.slice(0, at), underlined, caption.slice(at + 2));
    return { element, key: key.toUpperCase() };
  },

  addMenuEntry(parentId, command, caption) {
    const parent = this.menuEntries[parentId];
    const { element, key } = this.captionElement(caption);
    const button = document.createElement("button");
    button.type = "button";
    button.append(element);
    const entry = { command, key, button, children: [], list: null, parent };
    if (parent) {
      button.setAttribute("role", "menuitem");
      parent.list.append(button);
      parent.children.push(entry);
    } else {
      const holder = document.createElement("div");
      holder.className = "menu";
      holder.append(button);
      button.setAttribute("role", "menuitem");
      document.getElementById("menu-bar").append(holder);
      if (command === 0) {
        entry.list = document.createElement("div");
        entry.list.className = "drop-down";
        entry.list.setAttribute("role", "menu");
        entry.list.hidden = true;
        holder.append(entry.list);
        button.setAttribute("aria-haspopup", "menu");
      }
    }
    button.addEventListener("click", () => this.choose(entry));
    this.menuEntries.push(entry);
    return this.menuEntries.length - 1;
  },

  choose(entry) {
    if (!this.running || this.boxes.length > 0) {
      return;
    }
    if (entry.list) {
      if (this.openDropDown === entry) {
        this.closeDropDown();
      } else {
        this.showDropDown(entry);
      }
      return;
    }
    // The command's box, if it shows one, gives the focus back to where it was before.
    const open = this.openDropDown;
    this.closeDropDown();
    if (open) {
      this.focusBeforeMenu.focus();
    }
    this.enqueue([this.menuChosen, entry.command, 0, 0]);
  },

  // What had the focus before a drop-down opened gets it back once a command is chosen.
  showDropDown(entry) {
    if (!this.openDropDown) {
      this.focusBeforeMenu = document.activeElement;
    }
    this.closeDropDown();
    entry.list.hidden = false;
    entry.button.classList.add("open");
    this.openDropDown = entry;
    if (entry.children.length) {
      entry.children[0].button.focus();
    }
  },

  // From the focused item to the next or the one before, round from one end to the other.
  moveAlong(dropDown, step) {
    const buttons = dropDown.children.map((child) => child.button);
    const at = buttons.indexOf(document.activeElement);
    buttons[(at + step + buttons.length) % buttons.length].focus();
  },

  closeDropDown() {
    if (this.openDropDown) {
      this.openDropDown.list.hidden = true;
      this.openDropDown.button.classList.remove("open");
      this.openDropDown = null;
    }
  },

  // Alt and a bar's letter chooses it; in an open drop-down the letter alone does, the
  // arrow keys move along its items, and Esc closes it, handing the focus to its button.
  menuKeyPressed(event) {
    if (this.boxes.length > 0) {
      this.boxKeyPressed(event);
      return;
    }
    if (!this.running) {
      return;
    }
    const letter = event.key.length === 1 ? event.key.toUpperCase() : event.key;
    const open = this.openDropDown;
    if (open && !event.altKey) {
      const entry = open.children.find((child) => child.key === letter);
      if (entry) {
        event.preventDefault();
        this.choose(entry);
      } else if (event.key === "ArrowDown" || event.key === "ArrowUp") {
        event.preventDefault();
        this.moveAlong(open, event.key === "ArrowDown" ? 1 : -1);
      } else if (event.key === "Escape") {
        event.preventDefault();
        this.closeDropDown();
        open.button.focus();
      }
      return;
    }
    if (event.altKey && !event.ctrlKey) {
      const code = event.code.startsWith("Key") ? event.code.slice(3) : letter;
      const entry = this.menuEntries.find((e) => e && !e.parent && e.key === code);
      if (entry) {
        event.preventDefault();
        this.choose(entry);
      }
    }
  },
});

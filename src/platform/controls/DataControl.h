#pragma once

#include "platform/controls/DataProvider.h"
#include "platform/controls/LabelSource.h"
#include "platform/display/Sprite.h"

#include <memory>
#include <string>

namespace platform {

class DataChangeEvent;

// Base of the controls that show the items of a data provider with their labels (the lists, the
// carousel, the tab bar). It starts with an empty provider of its own, watches the one it holds
// without keeping itself alive through it, and tells the control of every change.
class DataControl : public Sprite {
public:
    ~DataControl() override;

    // Never null: null gives a new empty provider.
    [[nodiscard]] const std::shared_ptr<DataProvider>& dataProvider() const { return provider_; }
    void setDataProvider(std::shared_ptr<DataProvider> provider);
    [[nodiscard]] int length() const { return provider_->length(); }

    [[nodiscard]] const std::string& labelField() const { return labels_.labelField(); }
    void setLabelField(std::string field);
    void setLabelFunction(LabelSource::LabelFunction fn);
    [[nodiscard]] std::string itemToLabel(const ListItem& item) const { return labels_.itemToLabel(item); }

protected:
    DataControl();

    // The items changed: `change` says how, or is null for a new provider.
    virtual void itemsChanged(const DataChangeEvent* change) = 0;
    // The label field or function changed.
    virtual void labelsChanged() = 0;

private:
    void onDataChange(DataChangeEvent& e);
    void watch();
    void unwatch();

    std::shared_ptr<DataProvider> provider_;
    LabelSource labels_;
};

}  // namespace platform

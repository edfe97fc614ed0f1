<%@ tag body-content="empty" %>
<%@ attribute name="amount" required="true" %>
<%@ attribute name="currency" %>
<span class="price">${currency} ${amount}</span>
